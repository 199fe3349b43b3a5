#pragma once

#include "platform/system/FolderLock.h"

#include <memory>
#include <string>

// Takes the lock on the game's files in the directory (empty: the current one), GameLockName, the
// one that a running game holds and the word tool holds while it changes the files. Returns
// nothing when a running game holds it already.
std::unique_ptr<TFolderLock> TakeGameLock(const std::string& directory);
