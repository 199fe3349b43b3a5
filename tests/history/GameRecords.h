#pragma once

#include "history/GameRecord.h"

#include <cstdint>
#include <string>
#include <vector>

// Games and showings built from UTF-8 texts, as the game would hand them over.

// Noon UTC of the day that many days after 2027-01-04 (a Monday).
std::int64_t NoonOfDay(int day);

// One showing in play of an entry given by its UTF-8 texts. wrongPicks counts picks with a wrong partner.
DealtEntryOutcome Showing(const std::string& word, const std::string& meaning, int reveals, int wrongPicks, bool found,
    std::int32_t level = 1, bool retired = false);
// An entry found at once: its two buttons revealed and paired.
DealtEntryOutcome FoundAtOnce(const std::string& word, const std::string& meaning, std::int32_t level = 1);

// A game played until it ended.
GameRecord Game(std::int64_t startedAt, PlayMode mode, std::int32_t score, std::vector<DealtEntryOutcome> entries);
