/*
 * Routes the platform's process-wide hooks into this object's own members while it exists.
 */
#include "support/PlatformRecorder.h"

#include "platform/Application.h"
#include "platform/Random.h"
#include "platform/RunTime.h"
#include "platform/Speech.h"

PlatformRecorder::PlatformRecorder()
{
    Application->SetMessageHandler([this](const std::string& message) { Messages.push_back(message); });
    SetBeepHandler([this] { ++Beeps; });
    SetSpeechHandler([this](const std::string& markedText) { Spoken.push_back(markedText); });
    SetSpeechOn(true);
    Application->ResetTerminated();
    FeedRandom({});
}

PlatformRecorder::~PlatformRecorder()
{
    // The handlers capture this, so they must be gone before the members they write to are
    // destroyed.
    Application->SetMessageHandler(nullptr);
    SetBeepHandler(nullptr);
    SetSpeechHandler(nullptr);
}
