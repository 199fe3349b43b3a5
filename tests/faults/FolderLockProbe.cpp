// Takes the game's lock in the current directory as the game does, for the fault tests, and exits
// with 1 when another game holds it, else 0. With the argument "die" it is killed while it holds
// the lock, as a game that crashed.
#include "platform/system/FolderLock.h"
#include "wordlib/WordListFile.h"

#include <csignal>
#include <string>

int main(int argc, char* argv[])
{
    const TFolderLock lock(GameLockName);
    if (lock.HeldElsewhere())
        return 1;
    if (argc > 1 && std::string(argv[1]) == "die")
        std::raise(SIGKILL);
    return 0;
}
