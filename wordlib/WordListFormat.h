#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The integrity test of a word list file rests on two fixed constants: its check line holds
// CheckValue(L), L being the byte length of all lines above it, each with a two-byte line end.
inline constexpr std::uint32_t CheckMultiplier = 1000003;
inline constexpr std::uint32_t CheckAddend = 48271;

// L * CheckMultiplier + CheckAddend, wrapped to 32 bits and read as signed, in decimal.
// Ordinary files of a few kilobytes already wrap, so negative check values are common.
std::string CheckValue(std::int32_t length);

// Lines 1 to 3 of every word list file; the integrity test compares lines 2 and 3 byte for byte,
// so changing their wording makes every existing file fail.
const std::array<std::string, 3>& NoticeLines();

// The bytes the lines take in a word list file, each with a two-byte line end, whatever line ends
// they were read with: the L of CheckValue(L).
std::int32_t WrittenLength(const std::vector<std::string>& lines);

// No line of a word list holds a NUL byte: a file with one is damaged, and the game reads it no
// further. The first line holding one, counted from 1, or 0 when none does.
int NulLine(const std::vector<std::string>& lines);
inline constexpr char NulFault[] = "it holds a NUL byte, which no word list holds: the file is damaged, and the game "
                                   "will not play it";

// The outcome of the game's two integrity tests of a word list file.
struct WordListTests {
    bool CheckPassed = false;
    bool NoticePassed = false;

    bool Passed() const { return CheckPassed && NoticePassed; }
};

// Makes both tests, always both, on the lines above the check line and on the check line itself.
// Lines that lack line 2 or 3 fail the notice test.
WordListTests TestWordList(const std::vector<std::string>& lines, std::string_view checkLine);
