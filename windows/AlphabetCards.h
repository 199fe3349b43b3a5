#pragma once

#include "platform/system/Types.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The alphabet chart's 33 cards, one a letter, and where each stands on the chart picture: the
// generator draws the picture from this table, and the alphabet window reads it to tell a
// screen reader what each card says and to find the card under a point.
struct AlphabetLetter {
    const char* Capital;
    const char* Small;
    // BGN/PCGN romanization, with "(short i)" and "(hard i)" where two letters share one.
    const char* Latin;
    // The letter's own name, for the letters that are named rather than sounded.
    const char* Name;
    // How to say it, where English has no such sound or the Latin letter misleads.
    const char* Sound;
    // Every example of two or more syllables carries its stress mark; ё is always stressed.
    const char* Example;
    const char* Meaning;
};

struct AlphabetCard {
    AlphabetLetter Letter;
    TRect Rect;
};

// The cards stand in rows of three, in the alphabet's order, below the chart's title and note.
inline constexpr int ChartWidth = 600;
inline constexpr int ChartHeight = 550;
inline constexpr int ChartColumns = 3;
inline constexpr int ChartRows = 11;
inline constexpr int CardGap = 3;
inline constexpr int CardWidth = 196;
inline constexpr int CardHeight = 43;
inline constexpr int ChartHeaderHeight = ChartHeight - ChartRows * CardHeight - (ChartRows + 1) * CardGap;
static_assert(ChartColumns * CardWidth + (ChartColumns + 1) * CardGap == ChartWidth);

extern const std::array<AlphabetCard, 33> AlphabetCards;

// The card whose rectangle holds the point of the chart picture, by its place in the table.
std::optional<std::size_t> AlphabetCardAt(std::int32_t x, std::int32_t y);

// What a screen reader says for a card, stress marks left out, as a speech engine reads a word
// best: "Щ щ: shch, a long, soft sh; щенок, puppy".
std::string SpokenCard(const AlphabetLetter& letter);
