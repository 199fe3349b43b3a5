#pragma once

#include "platform/system/StringList.h"
#include "wordlib/WordListFormat.h"
#include "wordlib/WordPack.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// A word list file as read, with its check line taken off and its entries picked out.
struct WordListContents {
    // The lines above the check line.
    std::vector<std::string> Lines;
    WordListTests Tests;
    std::vector<PackEntry> Entries;
    // Lines after the last whole entry.
    std::size_t LooseLines = 0;
    // The first line holding a NUL byte, the check line included, counted from 1; 0 when none does.
    int NulLine = 0;
};

// Raises FileOpenError. Returns nothing when the file is too short to hold the three notice lines
// and a check line, and says so in fault.
std::optional<WordListContents> ReadWordListContents(const std::string& fileName, std::string& fault);

// The same for the lines of a file already read, check line last.
std::optional<WordListContents> WordListContentsOf(const TStringList& list, const std::string& fileName,
                                                   std::string& fault);

// Why the game refuses the list, one reason each: a NUL byte, or its integrity tests; empty when
// it plays the list.
std::vector<std::string> TestFaults(const WordListContents& contents);

// "last 2 lines above the check line are not a whole entry", for lines after the last entry.
std::string LooseLinesText(const WordListContents& contents);

// The same, and lines after the last whole entry, which entries added after them would be
// misread with.
std::vector<std::string> AppendingFaults(const WordListContents& contents);

// The lines of a word list file above its check line: the notice lines, then every entry.
std::vector<std::string> LinesAboveCheckLine(const std::vector<std::string>& notices, const std::vector<PackEntry>& entries);
