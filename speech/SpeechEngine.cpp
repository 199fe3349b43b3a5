#include "speech/SpeechEngine.h"

#include "platform/system/LibrarySymbol.h"
#include "platform/system/SoundLibrary.h"

#include <espeak-ng/espeak_ng.h>

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cerrno>
#include <cstring>
#include <deque>
#include <functional>
#include <future>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>

namespace {

// The engine's library, opened on the engine's thread at its first use: it brings its sound
// libraries along, and reads its voice data when it starts.
struct EspeakLibrary {
    decltype(&espeak_ng_InitializePath) InitializePath = nullptr;
    decltype(&espeak_ng_Initialize) Initialize = nullptr;
    decltype(&espeak_ng_InitializeOutput) InitializeOutput = nullptr;
    decltype(&espeak_ng_GetSampleRate) SampleRate = nullptr;
    decltype(&espeak_ng_SetVoiceByName) SetVoice = nullptr;
    decltype(&espeak_ng_Synthesize) Synthesize = nullptr;
    decltype(&espeak_ng_GetStatusCodeMessage) Describe = nullptr;
    decltype(&espeak_ng_ClearErrorContext) ClearErrorContext = nullptr;
    decltype(&espeak_ng_Terminate) Terminate = nullptr;
    decltype(&espeak_SetSynthCallback) SetSynthCallback = nullptr;
    decltype(&espeak_SetPhonemeTrace) SetPhonemeTrace = nullptr;
    decltype(&espeak_TextToPhonemes) TextToPhonemes = nullptr;
    decltype(&espeak_Info) Info = nullptr;

    bool Open(std::string& fault)
    {
        void* library = dlopen("libespeak-ng.so.1", RTLD_LAZY | RTLD_LOCAL);
        if (library == nullptr) {
            fault = "the speech engine cannot be loaded: " + std::string(dlerror());
            return false;
        }
        const bool complete = LibrarySymbol(library, InitializePath, "espeak_ng_InitializePath")
                              && LibrarySymbol(library, Initialize, "espeak_ng_Initialize")
                              && LibrarySymbol(library, InitializeOutput, "espeak_ng_InitializeOutput")
                              && LibrarySymbol(library, SampleRate, "espeak_ng_GetSampleRate")
                              && LibrarySymbol(library, SetVoice, "espeak_ng_SetVoiceByName")
                              && LibrarySymbol(library, Synthesize, "espeak_ng_Synthesize")
                              && LibrarySymbol(library, Describe, "espeak_ng_GetStatusCodeMessage")
                              && LibrarySymbol(library, ClearErrorContext, "espeak_ng_ClearErrorContext")
                              && LibrarySymbol(library, Terminate, "espeak_ng_Terminate")
                              && LibrarySymbol(library, SetSynthCallback, "espeak_SetSynthCallback")
                              && LibrarySymbol(library, SetPhonemeTrace, "espeak_SetPhonemeTrace")
                              && LibrarySymbol(library, TextToPhonemes, "espeak_TextToPhonemes")
                              && LibrarySymbol(library, Info, "espeak_Info");
        if (!complete)
            fault = "the speech engine's library lacks a function the game needs";
        return complete;
    }
};

// Phonemes come back with this between them, so that a mnemonic of several letters stays whole.
constexpr char PhonemeSeparator = '|';
constexpr int PhonemesSeparated = PhonemeSeparator << 8;

// Adds the words of the engine's phoneme text, its phonemes separated, its words by blanks.
void AddPhonemeWords(std::string_view text, PhonemeWords& words)
{
    std::vector<std::string> word;
    std::string phoneme;
    for (std::size_t at = 0; at <= text.size(); ++at) {
        const char c = at < text.size() ? text[at] : ' ';
        if (c != PhonemeSeparator && c != ' ' && c != '\n') {
            phoneme += c;
            continue;
        }
        if (!phoneme.empty())
            word.push_back(std::move(phoneme));
        phoneme.clear();
        if (c != PhonemeSeparator && !word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
}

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
static_assert(sizeof(WavHeader) == 44);

// Lives on the engine's thread, which alone calls into the engine and the sound library.
class Engine {
public:
    explicit Engine(const std::atomic<bool>& cutOff)
        : cutOff_(cutOff)
    {
    }
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    ~Engine()
    {
        Silence();
        if (context_ != nullptr)
            Sound().Destroy(context_);
        if (loaded_ && *loaded_)
            espeak_.Terminate();
    }

    bool Load(std::string& fault)
    {
        if (!loaded_)
            loaded_ = Start();
        if (!*loaded_)
            fault = loadFault_;
        return *loaded_;
    }

    SpokenForm Plan(const std::string& markedText)
    {
        return SpokenFormOf(markedText, [this](const std::string& text) { return Read(text); });
    }

    // Nothing when cut off or failed: part of a word would be heard as another word.
    bool Synthesize(const std::string& utterance, std::vector<std::int16_t>& samples, std::string& fault)
    {
        samples.clear();
        sink_ = &samples;
        const espeak_ng_STATUS status
            = espeak_.Synthesize(utterance.c_str(), utterance.size() + 1, 0, POS_CHARACTER, 0,
                                 espeakCHARS_UTF8 | espeakPHONEMES, nullptr, nullptr);
        sink_ = nullptr;
        if (status == ENS_OK && !cutOff_)
            return true;
        samples.clear();
        if (cutOff_)
            fault = "cut off by another word";
        else
            fault = "the speech engine made no sound of \"" + utterance + "\": " + Describe(status);
        return false;
    }

    // Says a marked text through the sound server, which plays it on a thread of its own and
    // tells `ended` there how it ended; when it returns anything but Said, `ended` is not called.
    Saying Say(const std::string& markedText, std::string& fault, SayingEnded ended)
    {
        if (!Load(fault))
            return Saying::NoEngine;
        std::vector<std::int16_t> samples;
        if (!Synthesize(Plan(markedText).Utterance, samples, fault))
            return cutOff_ ? Saying::CutOff : Saying::Unheard;
        return Play(samples, fault, std::move(ended)) ? Saying::Said : Saying::Unheard;
    }

    bool TracePhonemes(const std::string& utterance, PhonemeWords& words, std::string& fault)
    {
        char* text = nullptr;
        std::size_t size = 0;
        FILE* trace = open_memstream(&text, &size);
        if (trace == nullptr) {
            fault = "the engine's phonemes cannot be kept in memory";
            return false;
        }
        espeak_.SetPhonemeTrace(espeakPHONEMES_SHOW | PhonemesSeparated, trace);
        std::vector<std::int16_t> samples;
        const bool made = Synthesize(utterance, samples, fault);
        espeak_.SetPhonemeTrace(0, nullptr);
        std::fclose(trace);
        if (made)
            AddPhonemeWords(std::string_view(text, size), words);
        std::free(text);
        return made;
    }

    // Hands the samples to the sound server, which plays them on a thread of its own; `ended`
    // runs there once they have been played or cut off.
    bool Play(const std::vector<std::int16_t>& samples, std::string& fault, SayingEnded ended)
    {
        Silence();
        const SoundLibrary& sound = Sound();
        if (!sound.Loaded()) {
            fault = "the sound library libcanberra cannot be loaded";
            return false;
        }
        if (context_ == nullptr && sound.Create(&context_) != CA_SUCCESS) {
            context_ = nullptr;
            fault = "no sound server or device";
            return false;
        }
        // The sound library plays files: the samples become one that lives in memory only.
        sound_ = memfd_create("quillmere-speech", MFD_CLOEXEC);
        if (sound_ < 0 || !WriteWav(samples)) {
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
        const std::string path = "/proc/self/fd/" + std::to_string(sound_);
        sound.SetProperty(properties, CA_PROP_MEDIA_FILENAME, path.c_str());
        sound.SetProperty(properties, CA_PROP_MEDIA_ROLE, "game");
        sound.SetProperty(properties, CA_PROP_CANBERRA_CACHE_CONTROL, "never");
        auto* whenDone = new SayingEnded(std::move(ended));
        const int error = sound.PlayFull(context_, SoundId, properties, &Engine::Played, whenDone);
        sound.DestroyProperties(properties);
        if (error != CA_SUCCESS) {
            delete whenDone;
            Silence();
            fault = "no sound device (" + std::string(sound.Describe(error)) + ")";
            return false;
        }
        return true;
    }

    void Silence()
    {
        if (context_ != nullptr)
            Sound().Cancel(context_, SoundId);
        if (sound_ >= 0)
            close(sound_);
        sound_ = -1;
    }

    int SampleRate() const { return sampleRate_; }

    PhonemeWords Read(const std::string& text)
    {
        PhonemeWords words;
        const void* rest = text.c_str();
        while (rest != nullptr) {
            const char* clause = espeak_.TextToPhonemes(&rest, espeakCHARS_UTF8, PhonemesSeparated);
            if (clause == nullptr)
                break;
            AddPhonemeWords(clause, words);
        }
        return words;
    }

private:
    static constexpr std::uint32_t SoundId = 1;

    bool Start()
    {
        if (!espeak_.Open(loadFault_))
            return false;
        espeak_.InitializePath(nullptr);
        espeak_ng_ERROR_CONTEXT context = nullptr;
        espeak_ng_STATUS status = espeak_.Initialize(&context);
        espeak_.ClearErrorContext(&context);
        if (status != ENS_OK)
            return Failed("the speech engine cannot start", status);
        // From here on a failure gives back what the engine took.
        status = espeak_.InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
        if (status != ENS_OK)
            return Terminated("the speech engine cannot start", status);
        // Without its dictionary the voice would be taken, and read every word letter by letter.
        const char* data = nullptr;
        espeak_.Info(&data);
        const std::string dictionary = std::string(data != nullptr ? data : "") + "/ru_dict";
        if (access(dictionary.c_str(), R_OK) != 0) {
            espeak_.Terminate();
            loadFault_ = "the speech engine has no Russian dictionary " + dictionary;
            return false;
        }
        status = espeak_.SetVoice("ru");
        if (status != ENS_OK)
            return Terminated("the speech engine has no Russian voice", status);
        sampleRate_ = espeak_.SampleRate();
        current_ = this;
        espeak_.SetSynthCallback(&Engine::TakeSamples);
        return true;
    }

    std::string Describe(espeak_ng_STATUS status) const
    {
        char message[256] = {};
        espeak_.Describe(status, message, sizeof message);
        return message;
    }

    bool Failed(const char* what, espeak_ng_STATUS status)
    {
        loadFault_ = std::string(what) + ": " + Describe(status);
        return false;
    }

    bool Terminated(const char* what, espeak_ng_STATUS status)
    {
        Failed(what, status);
        espeak_.Terminate();
        return false;
    }

    bool WriteWav(const std::vector<std::int16_t>& samples)
    {
        WavHeader header;
        header.SampleRate = static_cast<std::uint32_t>(sampleRate_);
        header.ByteRate = header.SampleRate * 2;
        header.DataSize = static_cast<std::uint32_t>(samples.size() * 2);
        header.RiffSize = header.DataSize + sizeof header - 8;
        return WriteAll(&header, sizeof header) && WriteAll(samples.data(), header.DataSize);
    }

    bool WriteAll(const void* data, std::size_t size)
    {
        const char* bytes = static_cast<const char*>(data);
        while (size > 0) {
            const ssize_t written = write(sound_, bytes, size);
            if (written <= 0)
                return false;
            bytes += written;
            size -= static_cast<std::size_t>(written);
        }
        return true;
    }

    static void Played(ca_context*, std::uint32_t, int error, void* whenDone)
    {
        const std::unique_ptr<SayingEnded> ended(static_cast<SayingEnded*>(whenDone));
        if (!*ended)
            return;
        if (error == CA_SUCCESS)
            (*ended)(Saying::Said);
        else
            (*ended)(error == CA_ERROR_CANCELED ? Saying::CutOff : Saying::Unheard);
    }

    static int TakeSamples(short* samples, int count, espeak_EVENT*)
    {
        Engine* engine = current_;
        if (engine->cutOff_)
            return 1;
        if (engine->sink_ != nullptr && samples != nullptr && count > 0)
            engine->sink_->insert(engine->sink_->end(), samples, samples + count);
        return 0;
    }

    // The engine calls back without a pointer of ours; there is one engine, on one thread.
    static inline Engine* current_ = nullptr;

    const std::atomic<bool>& cutOff_;
    EspeakLibrary espeak_;
    std::optional<bool> loaded_;
    std::string loadFault_;
    int sampleRate_ = 0;
    std::vector<std::int16_t>* sink_ = nullptr;
    ca_context* context_ = nullptr;
    int sound_ = -1;
};

// The engine's thread. The newest word to speak replaces one still waiting and cuts off the one
// being said; the calls that wait for a result queue up behind it.
class SpeechThread {
public:
    static SpeechThread& Instance()
    {
        std::call_once(started_, [] { instance_ = new SpeechThread; });
        return *instance_;
    }

    static SpeechThread* IfStarted() { return instance_; }

    void Speak(const std::string& markedText, SayingEnded ended)
    {
        std::optional<Request> waiting;
        {
            const std::lock_guard lock(mutex_);
            waiting = std::exchange(word_, Request{markedText, std::move(ended)});
            cutOff_ = true;
        }
        wake_.notify_one();
        CutOff(waiting);
    }

    void Stop()
    {
        std::optional<Request> waiting;
        {
            const std::lock_guard lock(mutex_);
            waiting = std::exchange(word_, std::nullopt);
            cutOff_ = true;
            silence_ = true;
        }
        wake_.notify_one();
        CutOff(waiting);
    }

    // Runs `task` on the engine's thread and waits for it.
    template <typename Result>
    Result Run(std::function<Result(Engine&)> task)
    {
        std::packaged_task<Result(Engine&)> packaged(std::move(task));
        std::future<Result> result = packaged.get_future();
        {
            const std::lock_guard lock(mutex_);
            tasks_.push_back([&packaged](Engine& engine) { packaged(engine); });
        }
        wake_.notify_one();
        return result.get();
    }

private:
    struct Request {
        std::string MarkedText;
        SayingEnded Ended;
    };

    // A word cut off before the engine began it.
    static void CutOff(const std::optional<Request>& request)
    {
        if (request && request->Ended)
            request->Ended(Saying::CutOff);
    }

    SpeechThread()
        : thread_([this] { Work(); })
    {
        std::atexit([] { instance_->Finish(); });
    }

    void Finish()
    {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
            cutOff_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    void Work()
    {
        Engine engine(cutOff_);
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || word_ || silence_ || !tasks_.empty(); });
            if (stopping_)
                return;
            if (silence_) {
                silence_ = false;
                lock.unlock();
                engine.Silence();
                lock.lock();
                continue;
            }
            if (!tasks_.empty()) {
                std::function<void(Engine&)> task = std::move(tasks_.front());
                tasks_.pop_front();
                cutOff_ = false;
                lock.unlock();
                task(engine);
                lock.lock();
                continue;
            }
            Request word = std::move(*word_);
            word_.reset();
            cutOff_ = false;
            lock.unlock();
            SpeakNow(engine, std::move(word));
            lock.lock();
        }
    }

    static void SpeakNow(Engine& engine, Request word)
    {
        std::string fault;
        const Saying begun = engine.Say(word.MarkedText, fault, word.Ended);
        if (begun == Saying::Said)
            return;
        if (begun != Saying::CutOff)
            Report(fault);
        if (word.Ended)
            word.Ended(begun);
    }

    // Once: a game without a voice or a sound device plays on silently.
    static void Report(const std::string& fault)
    {
        static std::atomic<bool> reported{false};
        if (!reported.exchange(true))
            std::cerr << program_invocation_short_name << ": the words are not spoken: " << fault << '\n';
    }

    static inline std::once_flag started_;
    static inline SpeechThread* instance_ = nullptr;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Request> word_;
    std::deque<std::function<void(Engine&)>> tasks_;
    std::atomic<bool> cutOff_{false};
    bool silence_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace

void SpeakMarkedText(const std::string& markedText, SayingEnded ended)
{
    SpeechThread::Instance().Speak(markedText, std::move(ended));
}

void StopSpeaking()
{
    if (SpeechThread* thread = SpeechThread::IfStarted())
        thread->Stop();
}

bool SynthesizeMarkedText(const std::string& markedText, bool withSamples, Synthesis& result, std::string& fault)
{
    return SpeechThread::Instance().Run<bool>([&](Engine& engine) {
        if (!engine.Load(fault))
            return false;
        result.Form = engine.Plan(markedText);
        result.SampleRate = engine.SampleRate();
        result.Samples.clear();
        return !withSamples || engine.Synthesize(result.Form.Utterance, result.Samples, fault);
    });
}

Saying SayMarkedText(const std::string& markedText)
{
    std::promise<Saying> ended;
    SpeakMarkedText(markedText, [&ended](Saying saying) { ended.set_value(saying); });
    return ended.get_future().get();
}

bool EngineReading(const std::string& plainText, PhonemeWords& words, std::string& fault)
{
    return SpeechThread::Instance().Run<bool>([&](Engine& engine) {
        if (!engine.Load(fault))
            return false;
        words = engine.Read(plainText);
        return true;
    });
}

bool SynthesizedPhonemes(const std::string& utterance, PhonemeWords& words, std::string& fault)
{
    return SpeechThread::Instance().Run<bool>([&](Engine& engine) {
        if (!engine.Load(fault))
            return false;
        return engine.TracePhonemes(utterance, words, fault);
    });
}
