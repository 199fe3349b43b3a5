#pragma once

#include "platform/system/FolderLock.h"

#include <memory>
#include <optional>
#include <string>

// One of the game's files: its directory (empty: the current one) and its name, WorkingList,
// NewWordsList or ScoreLogName.
struct GameFile {
    std::string Directory;
    const char* Name;
};

// The game's file that a file name stands for, decided by the file it resolves to, so that a
// symbolic link to a game's file is that file; a game's file that is itself a link counts where it
// lies and where it points. None for any other file.
std::optional<GameFile> GameFileOf(const std::string& fileName);

// The word tool's program file, which the game's lock records of the tool while it holds it, as
// it records the game's of the game.
inline constexpr char WordToolName[] = "quillmere-words";

// Takes the lock on the game's files in the directory (empty: the current one), GameLockName, the
// one that a running game holds and the word tool holds while it changes the files. The word
// tool's lock, let go of once its change is written, is waited for up to a second. Returns nothing
// when another program holds it still, and then puts that program's name in holder, when given:
// WordToolName, or the game's.
std::unique_ptr<TFolderLock> TakeGameLock(const std::string& directory, std::string* holder = nullptr);
