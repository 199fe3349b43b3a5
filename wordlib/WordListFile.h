#pragma once

#include "platform/system/StringList.h"

#include <string>

// The two word list files, opened by bare name in the current directory.
inline constexpr char WorkingList[] = "Quillmere w50.txt";
inline constexpr char NewWordsList[] = "Quillmere new.txt";
// Held while a game runs in the folder, or while the word tool changes the game's files there.
inline constexpr char GameLockName[] = "Quillmere.lock";

// All lines of the file, check line last. Raises FileOpenError when it cannot be read.
TStringList ReadWordList(const std::string& fileName);

// Removes the check line and makes both integrity tests; a failed test shows nothing but asks the
// program to quit once the current event handler has returned, and the caller goes on either way.
// A list too short to hold the notice lines and a check line, or one holding a NUL byte, raises
// DataFileError naming fileName.
void VerifyWordList(TStringList& list, const std::string& fileName);

// Writes the lines followed by a fresh check line, replacing the file.
void WriteWordList(const TStringList& list, const std::string& fileName);

// The same for lines already joined, each followed by CR LF, as TStringList::Text joins them:
// a list too large to hold line by line.
void WriteWordListText(std::string text, const std::string& fileName);

// A word list file's bytes: the joined lines followed by their check line.
std::string WordListBytes(std::string text);
