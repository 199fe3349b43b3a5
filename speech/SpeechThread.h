#pragma once

#include "speech/SpeechEngine.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

class Synthesizer;
class SoundPlayer;

// The engine's thread, started at the first word or question and stopped as the program exits.
// The newest word to speak replaces one still waiting and cuts off the one being said; the calls
// that wait for a result queue up behind it.
class SpeechThread {
public:
    static SpeechThread& Instance();
    // Nothing when the engine was never used.
    static SpeechThread* IfStarted() { return instance_; }

    void Speak(const std::string& markedText, SayingEnded ended);
    void Stop();

    // Runs `task` on the engine's thread and waits for it.
    template <typename Result>
    Result Run(std::function<Result(Synthesizer&)> task)
    {
        std::packaged_task<Result(Synthesizer&)> packaged(std::move(task));
        std::future<Result> result = packaged.get_future();
        {
            const std::lock_guard lock(mutex_);
            tasks_.push_back([&packaged](Synthesizer& synthesizer) { packaged(synthesizer); });
        }
        wake_.notify_one();
        return result.get();
    }

private:
    struct Request {
        std::string MarkedText;
        SayingEnded Ended;
    };

    SpeechThread();
    void Finish();
    void Work(std::stop_token stop);
    void SpeakNow(Synthesizer& synthesizer, SoundPlayer& player, Request word);

    static inline std::once_flag started_;
    static inline SpeechThread* instance_ = nullptr;

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::optional<Request> word_;
    std::deque<std::function<void(Synthesizer&)>> tasks_;
    std::atomic<bool> cutOff_{false};
    bool silence_ = false;
    std::jthread thread_;
};
