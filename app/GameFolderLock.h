#pragma once

#include "platform/system/FolderLock.h"
#include "platform/system/RaiseRequests.h"

#include <memory>

// Takes the lock of the game files in the current directory, to hold until the program ends.
// When another game holds it, asks that game to bring its window to the front, or, when it
// cannot be reached, tells the player that it runs; then returns nothing: the program must end
// without touching a file.
std::unique_ptr<TFolderLock> LockGameFolder();

// While it lives, a later start in this folder brings the main window to the front.
std::unique_ptr<TRaiseListener> ListenForLaterStarts();
