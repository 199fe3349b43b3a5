#include "support/PlatformRecorder.h"

#include "platform/components/Application.h"
#include "platform/system/Random.h"
#include "platform/system/RunTime.h"
#include "speech/Speech.h"

#include <utility>

PlatformRecorder::PlatformRecorder()
{
    Application->SetMessageHandler([this](const std::string& message) { Messages.push_back(message); });
    SetBeepHandler([this] { ++Beeps; });
    SetSoftBeepHandler([this] { ++SoftBeeps; });
    SetSpeechHandler([this](const std::string& markedText, SpeakingEnded ended) {
        Spoken.push_back(markedText);
        if (ended)
            BeingSaid.push_back(std::move(ended));
    });
    SetSpeechOn(true);
    Application->ResetTerminated();
    FeedRandom({});
}

void PlatformRecorder::EndSaying(bool heard)
{
    for (const SpeakingEnded& ended : std::exchange(BeingSaid, {}))
        ended(heard);
}

PlatformRecorder::~PlatformRecorder()
{
    // Whatever waits for a text to be said is told, so that no test leaves a screen reader's
    // words held for the next one.
    EndSaying();
    Application->SetMessageHandler(nullptr);
    SetBeepHandler(nullptr);
    SetSoftBeepHandler(nullptr);
    SetSpeechHandler(nullptr);
}
