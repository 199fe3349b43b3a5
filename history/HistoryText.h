#pragma once

#include "history/LearnerHistory.h"

#include <cstdint>
#include <string>
#include <vector>

// The history in words, the same for the word tool, the Progress window and a screen reader.

// "12,450": thousands grouped, as a player reads a score at a glance.
std::string GroupedNumber(std::int64_t number);

// "missed 4 of its last 5 showings (80%)"
std::string MissedText(const TroubleWord& word);

// The first day of the week that holds the moment: its Monday, as "2027-01-04".
std::string WeekStart(std::int64_t seconds);

// How this week's timed scores stand against last week's: "Best timed score this week 12,450, up
// from 9,800 last week; mean 8,020, up from 7,300."
std::string WeekScoresText(const std::vector<HistoryDay>& days, std::int64_t now);

// Where the words stand after the last day: "Words met 120, learnt 45, retired 12. This week 30 met
// for the first time; learnt 39 when it began."
std::string WordsStandingText(const std::vector<WordsDay>& days, std::int64_t now);
