#pragma once

#include "platform/system/StringList.h"
#include "wordlib/Dealing.h"

#include <array>
#include <string>

// What dealing a level did, for the main window to apply.
struct DealtLevel {
    // Word and meaning of each row, as dealt, even when the entry was retired right after.
    std::array<std::array<std::string, 2>, RowsDealt> Pairs;
    // Whether the row's entry was retired, replaced by one of the new words.
    std::array<bool, RowsDealt> Retired {};
    // The working list or the new-words supply failed its integrity test: the program is to quit.
    bool FailedTest = false;
    // An entry was due for retirement with no new word left to replace it.
    bool NewWordsRanOut = false;
};

// One level's dealing from the working list in the current directory, in two steps: Deal() reads
// and verifies it, shuffles it, raises the seen-counts of the eight entries dealt and retires the
// worn-out ones from the supply, all in memory; Write() then writes both lists together.
class LevelDealing {
public:
    // Raises DataFileError for a missing, short or damaged list. What it found up to then stands
    // in Dealt() all the same.
    void Deal();

    // Writes the working list, and the supply when an entry was taken from it, together. Returns
    // what did not reach the disk for sure, empty when everything did. Raises when the files
    // could not be replaced; when the working list was replaced alone, the error says so.
    std::string Write();

    const DealtLevel& Dealt() const { return dealt_; }

private:
    TStringList list_;
    PendingSupply supply_;
    DealtLevel dealt_;
};
