#include "speech/Speech.h"

#include "platform/system/PlayerSettings.h"
#include "speech/SpeechEngine.h"

#include <QCoreApplication>

#include <optional>

namespace {
constexpr char SpeechKey[] = "Speech";

// The choice as last read or made: every revealed word asks for it, and the settings file need
// not be parsed each time.
std::optional<bool>& SpeechChoice()
{
    static std::optional<bool> on;
    return on;
}

std::function<void(const std::string&, SpeakingEnded)>& SpeechHandler()
{
    static std::function<void(const std::string&, SpeakingEnded)> handler;
    return handler;
}

// The engine tells from its own thread, or the sound server's.
SayingEnded OnEventLoop(SpeakingEnded ended)
{
    if (!ended)
        return {};
    return [ended = std::move(ended)](Saying saying) {
        const bool heard = saying == Saying::Said || saying == Saying::CutOff;
        if (QCoreApplication* application = QCoreApplication::instance())
            QMetaObject::invokeMethod(application, [ended, heard] { ended(heard); }, Qt::QueuedConnection);
    };
}
}

void Speak(const std::string& markedText, SpeakingEnded ended)
{
    if (!SpeechOn()) {
        if (ended)
            ended(false);
        return;
    }
    if (SpeechHandler())
        SpeechHandler()(markedText, std::move(ended));
    else
        SpeakMarkedText(markedText, OnEventLoop(std::move(ended)));
}

bool SpeechOn()
{
    std::optional<bool>& on = SpeechChoice();
    if (!on)
        on = PlayerSettings().value(SpeechKey, true).toBool();
    return *on;
}

void SetSpeechOn(bool on)
{
    PlayerSettings().setValue(SpeechKey, on);
    SpeechChoice() = on;
    if (!on && !SpeechHandler())
        StopSpeaking();
}

void ForgetSpeechChoice()
{
    SpeechChoice().reset();
}

void SetSpeechHandler(std::function<void(const std::string&, SpeakingEnded)> handler)
{
    SpeechHandler() = std::move(handler);
}
