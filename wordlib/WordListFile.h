#pragma once

#include "platform/system/StringList.h"
#include "wordlib/GameFiles.h"

#include <string>

// All lines of the file, check line last. Raises FileOpenError when it cannot be read.
TStringList ReadWordList(const std::string& fileName);

// Removes the check line and makes both integrity tests; true when both pass. A list too short to
// hold the notice lines and a check line, or one holding a NUL byte, raises DataFileError naming
// fileName.
bool PassesIntegrityTest(TStringList& list, const std::string& fileName);

// Writes the lines followed by a fresh check line, replacing the file.
void WriteWordList(const TStringList& list, const std::string& fileName);

// The same for lines already joined, each followed by CR LF, as TStringList::Text joins them:
// a list too large to hold line by line.
void WriteWordListText(std::string text, const std::string& fileName);

// A word list file's bytes: the joined lines followed by their check line.
std::string WordListBytes(std::string text);
