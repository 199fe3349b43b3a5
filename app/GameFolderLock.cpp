#include "app/GameFolderLock.h"

#include "platform/components/Application.h"
#include "platform/components/Form.h"
#include "platform/system/RaiseRequests.h"
#include "wordlib/GameLock.h"

#include <iostream>

namespace {
constexpr char AlreadyRunning[] = "Quillmere is already running in this folder";
}

std::unique_ptr<TFolderLock> LockGameFolder()
{
    if (auto lock = TakeGameLock({}))
        return lock;
    if (AskRunningCopyToRaise()) {
        std::cerr << AlreadyRunning << ": its window is brought to the front\n";
        return nullptr;
    }
    std::cerr << AlreadyRunning << "\n";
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
