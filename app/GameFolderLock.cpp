#include "app/GameFolderLock.h"

#include "platform/components/Application.h"
#include "platform/components/Form.h"
#include "platform/system/RaiseRequests.h"
#include "wordlib/GameLock.h"

#include <cstdio>
#include <string>

namespace {
constexpr char AlreadyRunning[] = "Quillmere is already running in this folder";
}

std::unique_ptr<TFolderLock> LockGameFolder()
{
    std::string holder;
    if (auto lock = TakeGameLock({}, &holder))
        return lock;
    if (holder == WordToolName) {
        const std::string busy = std::string(WordToolName)
                                 + " is changing the game's files in this folder: start Quillmere again once it is done";
        std::fprintf(stderr, "%s\n", busy.c_str());
        Application->ShowMessage(busy);
        return nullptr;
    }
    if (AskRunningCopyToRaise()) {
        std::fprintf(stderr, "%s: its window is brought to the front\n", AlreadyRunning);
        return nullptr;
    }
    std::fprintf(stderr, "%s\n", AlreadyRunning);
    Application->ShowMessage(AlreadyRunning);
    return nullptr;
}

std::unique_ptr<TRaiseListener> ListenForLaterStarts()
{
    return std::make_unique<TRaiseListener>([] {
        Application->Guard([] {
            if (TForm* window = Application->MainForm())
                window->BringToFront();
        });
    });
}
