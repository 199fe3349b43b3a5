/*
 * Recognises the game's own files by the path they resolve to, and takes the lock that guards a
 * directory of them. The directory GameFileOf returns has the form TakeGameLock takes, empty
 * meaning the current one.
 */
#include "wordlib/GameLock.h"

#include "wordlib/GameFiles.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The file a name stands for, symbolic links followed.
fs::path Resolved(const fs::path& fileName)
{
    std::error_code error;
    const fs::path path = fs::weakly_canonical(fileName, error);
    return error ? fs::absolute(fileName) : path;
}

} // namespace

std::optional<GameFile> GameFileOf(const std::string& fileName)
{
    const fs::path file = Resolved(fileName);
    const std::string named = fs::path(fileName).parent_path().string();
    // The directory as named is tried first, then the one a link leads to.
    for (const std::string& directory : {named, file.parent_path().string()}) {
        for (const char* name : {WorkingList, NewWordsList, ScoreLogName}) {
            if (Resolved(DataFileIn(directory, name)) == file)
                return GameFile {directory, name};
        }
    }
    return std::nullopt;
}

std::unique_ptr<TFolderLock> TakeGameLock(const std::string& directory, std::string* holder)
{
    auto lock = std::make_unique<TFolderLock>(DataFileIn(directory, GameLockName));
    // Only the word tool is waited for; a game keeps the lock as long as it runs.
    if (lock->HeldElsewhere() && lock->Holder() == WordToolName)
        lock->WaitFor(std::chrono::seconds(1));
    if (!lock->HeldElsewhere())
        return lock;
    if (holder)
        *holder = lock->Holder();
    return nullptr;
}
