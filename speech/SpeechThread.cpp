/*
 * Runs one worker loop that owns the Synthesizer and the SoundPlayer, so callers' threads use
 * neither directly. Callers leave a word, a silence flag or a task under mutex_ and wake the loop,
 * which takes one of them per round and drops the lock while working on it. The atomic cutOff_ is
 * shared with the synthesizer, so that a caller can reach work already under way.
 */
#include "speech/SpeechThread.h"

#include "speech/SoundPlayer.h"
#include "speech/Synthesizer.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// A word cut off before the engine began it.
template <typename Request>
void CutOff(const std::optional<Request>& request)
{
    if (request && request->Ended)
        request->Ended(Saying::CutOff);
}

// Once: a game without a voice or a sound device plays on silently.
void Report(const std::string& fault)
{
    static std::atomic<bool> reported{false};
    if (!reported.exchange(true))
        std::fprintf(stderr, "%s: the words are not spoken: %s\n", program_invocation_short_name, fault.c_str());
}

} // namespace

SpeechThread& SpeechThread::Instance()
{
    std::call_once(started_, [] { instance_ = new SpeechThread; });
    return *instance_;
}

// thread_ is declared last in the class, so the mutex, queue and flags exist before Work uses
// them.
SpeechThread::SpeechThread()
    : thread_([this](std::stop_token stop) { Work(std::move(stop)); })
{
    std::atexit([] { instance_->Finish(); });
}

void SpeechThread::Speak(const std::string& markedText, SayingEnded ended)
{
    std::optional<Request> waiting;
    {
        const std::lock_guard lock(mutex_);
        waiting = std::exchange(word_, Request{markedText, std::move(ended)});
        cutOff_ = true;
    }
    wake_.notify_one();
    // Called with the lock released, since the handler may itself call Speak or Stop, which lock
    // mutex_ again.
    CutOff(waiting);
}

void SpeechThread::Stop()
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

void SpeechThread::Finish()
{
    {
        const std::lock_guard lock(mutex_);
        cutOff_ = true;
        thread_.request_stop();
    }
    thread_.join();
}

void SpeechThread::Work(std::stop_token stop)
{
    Synthesizer synthesizer(cutOff_);
    SoundPlayer player;
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, stop, [this] { return word_ || silence_ || !tasks_.empty(); });
        if (stop.stop_requested())
            return;
        // Silence comes before a waiting word: after Stop and then Speak both are set, and the
        // other order would silence the new word.
        if (silence_) {
            silence_ = false;
            lock.unlock();
            player.Silence();
            lock.lock();
            continue;
        }
        if (!tasks_.empty()) {
            std::function<void(Synthesizer&)> task = std::move(tasks_.front());
            tasks_.pop_front();
            cutOff_ = false;
            lock.unlock();
            task(synthesizer);
            lock.lock();
            continue;
        }
        Request word = std::move(*word_);
        word_.reset();
        // Cleared under the same lock that took the word, so a Speak or Stop arriving later sets
        // it again and cuts this word off.
        cutOff_ = false;
        lock.unlock();
        SpeakNow(synthesizer, player, std::move(word));
        lock.lock();
    }
}

void SpeechThread::SpeakNow(Synthesizer& synthesizer, SoundPlayer& player, Request word)
{
    std::string fault;
    Saying begun = Saying::NoEngine;
    if (synthesizer.Load(fault)) {
        std::vector<std::int16_t> samples;
        if (!synthesizer.Synthesize(synthesizer.Plan(word.MarkedText).Utterance, samples, fault))
            begun = synthesizer.CutOff() ? Saying::CutOff : Saying::Unheard;
        else
            begun = player.Play(samples, synthesizer.SampleRate(), fault, word.Ended) ? Saying::Said : Saying::Unheard;
    }
    // The player was given the handler with the samples, so calling it here too would report the
    // end twice.
    if (begun == Saying::Said)
        return;
    if (begun != Saying::CutOff)
        Report(fault);
    if (word.Ended)
        word.Ended(begun);
}
