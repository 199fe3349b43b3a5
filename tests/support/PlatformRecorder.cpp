#include "support/PlatformRecorder.h"

#include "platform/Application.h"
#include "platform/Random.h"
#include "platform/RunTime.h"

PlatformRecorder::PlatformRecorder()
{
    Application->SetMessageHandler([this](const std::string& message) { Messages.push_back(message); });
    SetBeepHandler([this] { ++Beeps; });
    Application->ResetTerminated();
    FeedRandom({});
}

PlatformRecorder::~PlatformRecorder()
{
    Application->SetMessageHandler(nullptr);
    SetBeepHandler(nullptr);
}
