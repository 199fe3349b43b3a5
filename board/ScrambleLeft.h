#pragma once

#include <array>
#include <cstdint>

// Row k moves the left word and key of old row ScramblePerms[k][r] to row r. No entry equals its
// position, so every scramble moves each left word away from its meaning.
inline constexpr int ScramblePermCount = 14;
// The last row is never chosen.
inline constexpr int ScramblePermsChosen = 13;
extern const std::array<std::array<std::int32_t, 8>, ScramblePermCount> ScramblePerms;
