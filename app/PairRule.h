#pragma once

#include "platform/components/StringGrid.h"

#include <array>
#include <cstdint>

// Which buttons of a level pair, by their rows: left row first, then right row.
struct BoardPairs {
    // The two buttons show one entry: their keys are equal.
    std::array<std::array<bool, 8>, 8> ByKey{};
    // The two buttons read as an entry of the level: the left one shows its word and the right
    // one its meaning, whichever entries they come from. Every pair by keys reads alike.
    std::array<std::array<bool, 8>, 8> ReadAlike{};
};

// The pairs of the level in the pair table: words and meanings in columns 0 and 1, keys in 2 and 3.
BoardPairs PairsOf(const TStringGrid& words);

// The buttons still standing, one bit a row.
struct StandingButtons {
    std::uint8_t Left = 0;
    std::uint8_t Right = 0;
};

// The standing buttons of the sixteen slots' flags: slots 0..7 are the left column, 8..15 the right.
StandingButtons StandingOf(const std::array<bool, 16>& present);

// Whether two standing buttons are taken as a pair. A pair by keys always is. A look-alike pair is
// only when the buttons left after it can still all be cleared, whichever of their pairs by keys
// the player takes first: otherwise two look-alike pairs of a chain such as мир = world / peace,
// свет = world / light could leave a word and a meaning that never pair, and the level could
// only end by running out of time.
bool PicksPair(const BoardPairs& pairs, StandingButtons standing, int leftRow, int rightRow);
