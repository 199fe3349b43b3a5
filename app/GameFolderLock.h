#pragma once

#include "platform/FolderLock.h"

#include <memory>

// Takes the lock of the game files in the current directory, to hold until the program ends.
// When another game holds it, tells the player so and returns nothing: the program must then
// end without touching a file.
std::unique_ptr<TFolderLock> LockGameFolder();
