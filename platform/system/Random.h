#pragma once

#include <cstdint>
#include <vector>

// The program's one pseudo-random generator. Every random choice of the game draws from it.

// Seeds it from the calendar time in whole seconds.
void Randomize();
void RandSeed(std::uint32_t seed);

// The next value: a non-negative integer of at most 31 bits.
std::int32_t Random();

// Test seams: values handed out before the generator's own, in order, and how many
// values have been drawn since the last feed.
void FeedRandom(std::vector<std::int32_t> values);
long long RandomDraws();
