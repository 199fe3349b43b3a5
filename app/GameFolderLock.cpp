#include "app/GameFolderLock.h"

#include "platform/Application.h"

#include <iostream>

namespace {
constexpr char AlreadyRunning[] = "Quillmere is already running in this folder";
}

std::unique_ptr<TFolderLock> LockGameFolder()
{
    auto lock = std::make_unique<TFolderLock>(GameLockName);
    if (!lock->HeldElsewhere())
        return lock;
    std::cerr << AlreadyRunning << "\n";
    Application->ShowMessage(AlreadyRunning);
    return nullptr;
}
