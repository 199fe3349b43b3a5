#pragma once

#include "platform/system/FileBytes.h"
#include "platform/system/StringList.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

inline constexpr int ShufflePasses = 5;
// The 49th entry: the first pass of every level begins there.
inline constexpr int ShuffleStart = 48;
// A pass visits positions below this only, so 45..47 and 49 on never move.
inline constexpr int WalkBound = 45;
inline constexpr int RowsDealt = 8;
// An entry is retired once its seen-count, raised for the level, is above this.
inline constexpr std::int32_t RetirementLimit = 20;
inline constexpr int LeastWorkingEntries = ShuffleStart + 1;
// The three notice lines and one whole entry, without the check line.
inline constexpr int LeastSupplyLines = 6;

// The list index of the word line of the entry at a position; the meaning and seen-count lines follow.
constexpr int EntryLine(int position)
{
    return 3 + 3 * position;
}

// The steps of one level's five walks, each from 1 to 4.
using WalkSteps = std::array<int, ShufflePasses>;

// For each of the first positions, the position its entry comes from after the five walks with
// these steps; the entries further on never move. Every walk swaps the entry at the current
// position with the one at each multiple of its step below the walk bound in turn, the first walk
// starting at ShuffleStart and each later one where the one before it ended.
constexpr std::array<int, LeastWorkingEntries> ShuffledFrom(const WalkSteps& steps)
{
    std::array<int, LeastWorkingEntries> from {};
    for (std::size_t position = 0; position < from.size(); ++position)
        from[position] = static_cast<int>(position);
    int current = ShuffleStart;
    for (const int step : steps) {
        for (int g = 0; g < WalkBound; g += step) {
            std::swap(from[static_cast<std::size_t>(current)], from[static_cast<std::size_t>(g)]);
            current = g;
        }
    }
    return from;
}

// Reorders the entries of a working list (without check line) by five random walks,
// drawing exactly one value of the random generator per walk. Returns ShuffledFrom the steps drawn.
std::array<int, LeastWorkingEntries> ShuffleEntries(TStringList& list);

// The new-words supply while one dealing takes entries from it. It is read and verified at the
// first retirement and written only together with the working list, so a dealing abandoned
// half-way leaves both files as they were and loses no entry.
class PendingSupply {
public:
    // The next entry (word, meaning, seen-count), gone from the supply; none when the supply
    // holds no whole entry.
    std::optional<std::array<std::string, 3>> TakeEntry();

    int Taken() const { return taken_; }
    // Whether the supply, once read, failed its integrity test; its entries are taken all the same.
    bool FailedTest() const { return failedTest_; }
    // The supply's new file, without the entries taken; none when no entry was taken.
    std::optional<FileReplacement> Replacement() const;

private:
    std::optional<TStringList> lines_;
    // Taken entries stay in lines_, so that taking one moves no other line.
    int taken_ = 0;
    bool failedTest_ = false;
};

// Replaces the entry at the position by the next entry of the supply; false, the entry left where
// it is, when the supply is used up.
bool RetireEntry(TStringList& list, int position, PendingSupply& supply);
