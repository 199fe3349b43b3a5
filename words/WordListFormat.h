#pragma once

#include <array>
#include <cstdint>
#include <string>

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
