#pragma once

#include "platform/system/StringList.h"

#include <ostream>
#include <string>
#include <vector>

// One entry of a word list file, as its three lines.
struct Entry {
    std::string Word;
    std::string Meaning;
    std::string Seen;
    bool operator==(const Entry&) const = default;
};
void PrintTo(const Entry& entry, std::ostream* out);

// Entries named after their place in the list: word "<tag>w<i>", meaning "<tag>m<i>".
std::vector<Entry> NumberedEntries(int count, const std::string& tag = "", const std::string& seen = "0");

// The notice lines followed by the entries: a word list without its check line.
TStringList WordListLines(const std::vector<Entry>& entries);

struct WordListContent {
    std::vector<std::string> Notices;
    std::vector<Entry> Entries;
    bool PassesTests = false;
};
// Reads a word list file and makes the game's tests of it, without asking for a quit.
WordListContent LoadWordList(const std::string& fileName);
