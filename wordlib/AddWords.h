#pragma once

#include "wordlib/EntryConversion.h"
#include "wordlib/WordListContents.h"
#include "wordlib/WordPack.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Where the entries of a learner's word file go.
enum class AddPlacement {
    // The end of the supply: each enters play when an entry of the working list retires.
    NewWords,
    // The working list's dealt positions, those the next level start is likeliest to deal first,
    // so that they are played from the next levels on; the entries there move to the end of the
    // supply and the rest of the new ones go to its front.
    PlayNow,
};

// A word file weighed against the game's two word lists, before anything is written.
struct WordFileOffer {
    std::string Directory;
    // Every entry of the word file is fresh, already present or refused.
    std::vector<PackEntry> Fresh;
    std::vector<PackEntry> AlreadyPresent;
    std::vector<EntryFault> Refused;
    // Why nothing can be added at all: the word file cannot be read, or the game would refuse
    // one of its own files. Empty when the fresh entries can be added.
    std::vector<std::string> Faults;

    WordListContents Working;
    WordListContents Supply;

    std::size_t Entries() const { return Fresh.size() + AlreadyPresent.size() + Refused.size(); }
};

// Reads the word file's text and the game's word lists in the directory (empty: the current
// one); a missing list is taken as the game would make it at its start, without making it. An
// entry is already present when a word list holds the same word with the same meaning as the game
// shows them, or when an earlier line of the word file does. Raises PlatformError when a file
// cannot be read.
WordFileOffer WeighWordFile(std::string_view utf8, const std::string& directory);

struct AddedWords {
    std::size_t ToDealtPositions = 0;
    std::size_t ToSupplyFront = 0;
    std::size_t ToSupplyEnd = 0;
    // Entries of the working list that made room and went to the end of the supply.
    std::size_t MovedToSupply = 0;
};

struct PlacedEntries {
    std::vector<PackEntry> Working;
    std::vector<PackEntry> Supply;
    AddedWords Added;
};

// Puts the fresh entries into the two lists' entries; the working list holds LeastWorkingEntries or
// more, as a weighed offer without Faults does. Nothing of either list is lost: an entry that makes
// room in the working list keeps its seen-count at the end of the supply.
PlacedEntries PlaceEntries(std::vector<PackEntry> working, std::vector<PackEntry> supply,
                           const std::vector<PackEntry>& fresh, AddPlacement placement);

// Adds the offer's fresh entries, making the game's missing files first, and writes both word
// lists together, the supply first; an offer without fresh entries writes nothing. Whatever step
// fails, every entry the game had stands in at least one of the two lists, and PlatformError is
// raised, naming the file that failed with the system's reason and saying what changed; so it is
// for an offer with Faults.
AddedWords AddWords(const WordFileOffer& offer, AddPlacement placement);

// For the learner: "12 entries: 7 new, 3 already present, 2 refused".
std::string DescribeOffer(const WordFileOffer& offer);

// "line 4: дом - house": where an entry stands in the word file and what it says.
std::string DescribeEntry(const PackEntry& entry);

// What an addition did, for the learner: one sentence a line.
std::vector<std::string> DescribeAdded(const AddedWords& added);
