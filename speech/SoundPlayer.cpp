/*
 * Turns samples into a WAV image in an anonymous memory file and has libcanberra play it by its
 * path under /proc. Play silences the previous sound first, so the player holds at most one such
 * file. The caller's callback travels through the C interface as a heap object, which Played frees
 * once the sound has ended.
 */
#include "speech/SoundPlayer.h"

#include "platform/system/SoundLibrary.h"

#include <sys/mman.h>
#include <unistd.h>

#include <memory>
#include <utility>

namespace {

constexpr std::uint32_t SoundId = 1;

// Written to the file byte for byte, so field order and sizes are those of a WAV header, whose
// numbers are little-endian. It describes one channel of 16-bit samples, hence 2 bytes a block.
struct WavHeader {
    char Riff[4] = {'R', 'I', 'F', 'F'};
    std::uint32_t RiffSize = 0;
    char Wave[4] = {'W', 'A', 'V', 'E'};
    char Fmt[4] = {'f', 'm', 't', ' '};
    std::uint32_t FmtSize = 16;
    std::uint16_t Format = 1;
    std::uint16_t Channels = 1;
    std::uint32_t SampleRate = 0;
    std::uint32_t ByteRate = 0;
    std::uint16_t BlockAlign = 2;
    std::uint16_t BitsPerSample = 16;
    char Data[4] = {'d', 'a', 't', 'a'};
    std::uint32_t DataSize = 0;
};
// Padding would shift the fields behind it in the written file.
static_assert(sizeof(WavHeader) == 44);

void Played(ca_context*, std::uint32_t, int error, void* whenDone)
{
    // Takes the callback back into ownership, so it is freed on the early return too.
    const std::unique_ptr<SayingEnded> ended(static_cast<SayingEnded*>(whenDone));
    if (!*ended)
        return;
    if (error == CA_SUCCESS)
        (*ended)(Saying::Said);
    else
        (*ended)(error == CA_ERROR_CANCELED ? Saying::CutOff : Saying::Unheard);
}

} // namespace

SoundPlayer::~SoundPlayer()
{
    Silence();
    if (context_ != nullptr)
        Sound().Destroy(context_);
}

bool SoundPlayer::Play(const std::vector<std::int16_t>& samples, int sampleRate, std::string& fault,
                       SayingEnded ended)
{
    Silence();
    const SoundLibrary& sound = Sound();
    if (!sound.Loaded()) {
        fault = "the sound library libcanberra cannot be loaded";
        return false;
    }
    if (context_ == nullptr && sound.Create(&context_) != CA_SUCCESS) {
        // A null context makes the next Play try to create one again.
        context_ = nullptr;
        fault = "no sound server or device";
        return false;
    }
    sound_ = memfd_create("quillmere-speech", MFD_CLOEXEC);
    if (sound_ < 0 || !WriteWav(samples, sampleRate)) {
        Silence();
        fault = "the spoken word cannot be kept in memory";
        return false;
    }
    ca_proplist* properties = nullptr;
    if (sound.CreateProperties(&properties) != CA_SUCCESS) {
        Silence();
        fault = "the sound cannot be described to the sound library";
        return false;
    }
    // The path leads to the samples only while the descriptor is open, so sound_ is not closed
    // after the hand-over but by the next Silence().
    const std::string path = "/proc/self/fd/" + std::to_string(sound_);
    sound.SetProperty(properties, CA_PROP_MEDIA_FILENAME, path.c_str());
    sound.SetProperty(properties, CA_PROP_MEDIA_ROLE, "game");
    // A later word may get the same descriptor number and so the same path; a cached sound would
    // then be the wrong word.
    sound.SetProperty(properties, CA_PROP_CANBERRA_CACHE_CONTROL, "never");
    auto* whenDone = new SayingEnded(std::move(ended));
    const int error = sound.PlayFull(context_, SoundId, properties, &Played, whenDone);
    sound.DestroyProperties(properties);
    if (error != CA_SUCCESS) {
        // Played does not run for a refused sound, so the callback is freed here, uncalled.
        delete whenDone;
        Silence();
        fault = "no sound device (" + std::string(sound.Describe(error)) + ")";
        return false;
    }
    return true;
}

void SoundPlayer::Silence()
{
    // Cancelling by the id given to PlayFull comes before closing the file the sound is read from.
    if (context_ != nullptr)
        Sound().Cancel(context_, SoundId);
    if (sound_ >= 0)
        close(sound_);
    sound_ = -1;
}

bool SoundPlayer::WriteWav(const std::vector<std::int16_t>& samples, int sampleRate)
{
    WavHeader header;
    header.SampleRate = static_cast<std::uint32_t>(sampleRate);
    header.ByteRate = header.SampleRate * 2;
    header.DataSize = static_cast<std::uint32_t>(samples.size() * 2);
    // The RIFF size leaves out its own tag and size field, 8 bytes: 1000 samples give a DataSize
    // of 2000 and a RiffSize of 2000 + 44 - 8 = 2036.
    header.RiffSize = header.DataSize + sizeof header - 8;
    return WriteAll(&header, sizeof header) && WriteAll(samples.data(), header.DataSize);
}

bool SoundPlayer::WriteAll(const void* data, std::size_t size)
{
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        // write may take fewer bytes than asked, so the loop goes on from where it stopped.
        const ssize_t written = write(sound_, bytes, size);
        if (written <= 0)
            return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}
