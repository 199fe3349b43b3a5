#include "wordlib/GameLock.h"

#include "wordlib/GameFiles.h"

std::unique_ptr<TFolderLock> TakeGameLock(const std::string& directory)
{
    auto lock = std::make_unique<TFolderLock>(DataFileIn(directory, GameLockName));
    if (lock->HeldElsewhere())
        return nullptr;
    return lock;
}
