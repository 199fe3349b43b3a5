#pragma once

#include <string>

// The game's files, opened by bare name in the current directory.
inline constexpr char WorkingList[] = "Quillmere w50.txt";
inline constexpr char NewWordsList[] = "Quillmere new.txt";
// One line per finished game, the oldest first.
inline constexpr char ScoreLogName[] = "Quillmere log.txt";
// Held while a game runs in the folder, or while the word tool changes the game's files there.
inline constexpr char GameLockName[] = "Quillmere.lock";

// A data file's name in a directory; an empty directory is the current one, where the game opens
// its files by bare name.
std::string DataFileIn(const std::string& directory, const char* name);
