#pragma once

#include "wordlib/WordPack.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Roughly when some entries of the two word lists first come up on the board, in levels counted
// from the next one (1). Each figure is the median over many runs of the game's own dealing with
// random steps, from the lists as they stand.
struct ShowingForecast {
    // Above Horizon when most runs do not deal it within Horizon levels.
    std::size_t First = 0;
    std::size_t Last = 0;

    static constexpr std::size_t Horizon = 5000;
};

// The entries looked for are those marked true, by position in the working list and in the supply;
// none when no entry is marked.
std::optional<ShowingForecast> ForecastShowing(const std::vector<PackEntry>& working,
                                               const std::vector<PackEntry>& supply,
                                               const std::vector<bool>& watchedInWorking,
                                               const std::vector<bool>& watchedInSupply);

// "in about 80 levels" and the like, rounded as a guess should be.
std::string LevelsFromNowText(std::size_t levels);
