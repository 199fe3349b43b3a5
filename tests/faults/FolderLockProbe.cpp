// Takes the game's lock in the current directory as the game does, for the fault tests, and exits
// with 1 when another game holds it, else 0. With the argument "die" it is killed while it holds
// the lock, as a game that crashed; with "hold" it says "held" once it holds the lock and keeps it
// until its standard input ends. The lock records the probe's file name as its holder's.
#include "platform/system/FolderLock.h"
#include "wordlib/WordListFile.h"

#include <csignal>
#include <iostream>
#include <limits>
#include <string>

int main(int argc, char* argv[])
{
    const TFolderLock lock(GameLockName);
    if (lock.HeldElsewhere())
        return 1;
    const std::string action = argc > 1 ? argv[1] : "";
    if (action == "die")
        std::raise(SIGKILL);
    if (action == "hold") {
        std::cout << "held" << std::endl;
        std::cin.ignore(std::numeric_limits<std::streamsize>::max());
    }
    return 0;
}
