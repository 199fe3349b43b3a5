#pragma once

#include "history/LearnerHistory.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The history over the last days, a value a day, as the Progress window charts it.
struct ProgressSeries {
    // Oldest first, today last, as "2027-01-04".
    std::vector<std::string> Days;
    // Of the day's timed games; none on a day without one.
    std::vector<std::optional<double>> BestTimed;
    std::vector<std::optional<double>> MeanTimed;
    std::vector<bool> Untimed;
    // Where the words stood at each day's end; none before the first game.
    std::vector<std::optional<double>> Met;
    std::vector<std::optional<double>> Learnt;
    std::vector<std::optional<double>> Retired;
};

inline constexpr int ChartedDays = 28;

// The day that holds the moment, by the local calendar, as "2027-01-04".
std::string LocalDate(std::int64_t seconds);

ProgressSeries LastDays(
    const std::vector<HistoryDay>& days, const std::vector<WordsDay>& words, std::int64_t now, int count = ChartedDays);
