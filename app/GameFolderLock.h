#pragma once

#include "platform/FolderLock.h"

#include <memory>

// Held while a game runs in the folder, or while the word tool changes the game's files there.
inline constexpr char GameLockName[] = "Quillmere.lock";

// Takes the lock of the game files in the current directory, to hold until the program ends.
// When another game holds it, tells the player so and returns nothing: the program must then
// end without touching a file.
std::unique_ptr<TFolderLock> LockGameFolder();
