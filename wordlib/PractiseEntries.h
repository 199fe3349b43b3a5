#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// An entry by the texts the game shows (UTF-8): its word and its meaning.
using ShownEntry = std::pair<std::string, std::string>;

struct PractisedEntries {
    // Entries put where the next level start is likeliest to deal them, those already there counted.
    std::size_t Placed = 0;
    // Of those, entries that had retired and came back with a seen-count of 0.
    std::size_t BroughtBack = 0;
    // Entries of the working list that made room and went to the front of the new words.
    std::size_t MovedToSupplyFront = 0;
    // Entries the game cannot show, left out.
    std::size_t LeftOut = 0;
};

// Puts the entries on the working list's dealt positions that the next level start is likeliest to
// deal first, by the chances that "add --now" places new words by: as many of those positions as
// there are entries. One that stands on such a position already stays there; the others take the
// rest in their order, the first the likeliest. An entry that
// either word list holds is taken from where it stands, with its seen-count; one that neither holds
// (it retired) comes back unseen. The entries they displace fill the places they left in the
// working list, and the rest go to the front of the new words, with their seen-counts. Both lists
// are written as "add" writes them, and whatever fails, every entry the game had stands in at least
// one of them. Raises PlatformError naming the file that failed.
PractisedEntries PractiseEntries(const std::vector<ShownEntry>& entries, const std::string& directory);

// What it did, for the learner: one sentence a line.
std::vector<std::string> DescribePractised(const PractisedEntries& practised);
