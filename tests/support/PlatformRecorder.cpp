#include "support/PlatformRecorder.h"

#include "platform/components/Application.h"
#include "platform/system/Random.h"
#include "platform/system/RunTime.h"
#include "speech/Speech.h"

PlatformRecorder::PlatformRecorder()
{
    Application->SetMessageHandler([this](const std::string& message) { Messages.push_back(message); });
    SetBeepHandler([this] { ++Beeps; });
    SetSoftBeepHandler([this] { ++SoftBeeps; });
    SetSpeechHandler([this](const std::string& markedText) { Spoken.push_back(markedText); });
    SetSpeechOn(true);
    Application->ResetTerminated();
    FeedRandom({});
}

PlatformRecorder::~PlatformRecorder()
{
    Application->SetMessageHandler(nullptr);
    SetBeepHandler(nullptr);
    SetSoftBeepHandler(nullptr);
    SetSpeechHandler(nullptr);
}
