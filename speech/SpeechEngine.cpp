/*
 * Hands each request to the single engine thread. Speech goes through that thread's one word slot,
 * where a newer text displaces an older one, while the questions go as tasks that borrow its
 * Synthesizer and write straight into the caller's variables. Whatever waits for a result must not
 * be called on the engine's thread, for instance from an ended handler, since it would wait for
 * itself.
 */
#include "speech/SpeechEngine.h"

#include "speech/SpeechThread.h"
#include "speech/Synthesizer.h"

#include <future>
#include <utility>

void SpeakMarkedText(const std::string& markedText, SayingEnded ended)
{
    SpeechThread::Instance().Speak(markedText, std::move(ended));
}

void StopSpeaking()
{
    // Asking Instance() here would start the thread merely to silence it.
    if (SpeechThread* thread = SpeechThread::IfStarted())
        thread->Stop();
}

bool SynthesizeMarkedText(const std::string& markedText, bool withSamples, Synthesis& result, std::string& fault)
{
    return SpeechThread::Instance().Run<bool>([&](Synthesizer& synthesizer) {
        if (!synthesizer.Load(fault))
            return false;
        result.Form = synthesizer.Plan(markedText);
        result.SampleRate = synthesizer.SampleRate();
        result.Samples.clear();
        return !withSamples || synthesizer.Synthesize(result.Form.Utterance, result.Samples, fault);
    });
}

Saying SayMarkedText(const std::string& markedText)
{
    std::promise<Saying> ended;
    // The wait below keeps the captured promise alive until the handler runs.
    SpeakMarkedText(markedText, [&ended](Saying saying) { ended.set_value(saying); });
    return ended.get_future().get();
}

bool EngineReading(const std::string& plainText, PhonemeWords& words, std::string& fault)
{
    return SpeechThread::Instance().Run<bool>([&](Synthesizer& synthesizer) {
        if (!synthesizer.Load(fault))
            return false;
        words = synthesizer.Read(plainText);
        return true;
    });
}

bool SynthesizedPhonemes(const std::string& utterance, PhonemeWords& words, std::string& fault)
{
    return SpeechThread::Instance().Run<bool>([&](Synthesizer& synthesizer) {
        if (!synthesizer.Load(fault))
            return false;
        return synthesizer.TracePhonemes(utterance, words, fault);
    });
}
