/*
 * Creates the lock object for a directory and hands it over only when it is not held elsewhere.
 */
#include "words/GameLock.h"

#include "words/EnsureWordFiles.h"
#include "words/WordListFile.h"

std::unique_ptr<TFolderLock> TakeGameLock(const std::string& directory)
{
    auto lock = std::make_unique<TFolderLock>(DataFileIn(directory, GameLockName));
    if (lock->HeldElsewhere())
        return nullptr;
    return lock;
}
