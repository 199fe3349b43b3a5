#include "speech/Speech.h"

#include "platform/system/PlayerSettings.h"
#include "speech/SpeechEngine.h"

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

std::function<void(const std::string&)>& SpeechHandler()
{
    static std::function<void(const std::string&)> handler;
    return handler;
}
}

void Speak(const std::string& markedText)
{
    if (!SpeechOn())
        return;
    if (SpeechHandler())
        SpeechHandler()(markedText);
    else
        SpeakMarkedText(markedText);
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

void SetSpeechHandler(std::function<void(const std::string&)> handler)
{
    SpeechHandler() = std::move(handler);
}
