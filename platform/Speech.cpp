/*
 * Sends words to the installed handler, or to the speech engine when there is none, after checking
 * the player's setting.
 */
#include "platform/Speech.h"

#include "platform/SpeechEngine.h"

#include <QSettings>


namespace {
constexpr char SpeechKey[] = "Speech";

// The game's settings file: $XDG_CONFIG_HOME/quillmere/quillmere.conf.
QSettings Settings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "quillmere", "quillmere");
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
    // Read afresh at each call, so a change takes effect from the next Speak.
    return Settings().value(SpeechKey, true).toBool();
}

void SetSpeechOn(bool on)
{
    Settings().setValue(SpeechKey, on);
    // A handler takes the words in place of the engine, which is then left alone.
    if (!on && !SpeechHandler())
        StopSpeaking();
}

void SetSpeechHandler(std::function<void(const std::string&)> handler)
{
    SpeechHandler() = std::move(handler);
}
