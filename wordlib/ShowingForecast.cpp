/*
 * Estimates when marked entries come up by playing the dealing forward many times. ForecastShowing
 * strips both lists down to slots, has Run simulate levels until every marked entry has been shown
 * or the horizon is reached, and takes the median of the first and last showings. One random
 * generator serves all runs in turn, so the runs differ while the whole result stays repeatable.
 * LevelsFromNowText words a figure for display.
 */
#include "wordlib/ShowingForecast.h"

#include "wordlib/Dealing.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <random>

namespace {

// Enough runs for a steady median; few enough that a dialog shows it at once.
constexpr int Runs = 41;

// All the simulation needs of an entry: whether its showing is awaited and how worn it is.
struct Slot {
    bool Watched = false;
    std::int64_t Seen = 0;
};

// Text that does not start with a number, or a number too large for 64 bits, counts as 0. Digits
// before other text are used: "12x" gives 12.
std::int64_t SeenOf(const PackEntry& entry)
{
    std::int64_t seen = 0;
    const auto [end, error] = std::from_chars(entry.SeenCount.data(), entry.SeenCount.data() + entry.SeenCount.size(), seen);
    return error == std::errc() ? seen : 0;
}

// Needs at least count entries; marks may be fewer, and an entry without one is unwatched.
std::vector<Slot> SlotsOf(const std::vector<PackEntry>& entries, const std::vector<bool>& watched, std::size_t count)
{
    std::vector<Slot> slots(count);
    for (std::size_t i = 0; i < count; ++i)
        slots[i] = {i < watched.size() && watched[i], SeenOf(entries[i])};
    return slots;
}

// One past the horizon stands for "not shown", so it sorts after every real level and the median
// needs no special case.
struct RunResult {
    std::size_t First = ShowingForecast::Horizon + 1;
    std::size_t Last = ShowingForecast::Horizon + 1;
};

// One run of the dealing: the shuffle, the eight rows dealt, their seen-counts raised and the worn
// ones replaced from the supply, level after level.
RunResult Run(std::vector<Slot> working, const std::vector<Slot>& supply, std::size_t watched, std::mt19937& random)
{
    RunResult result;
    std::size_t nextFromSupply = 0;
    std::size_t shown = 0;
    std::vector<Slot> before(working.size());
    for (std::size_t level = 1; level <= ShowingForecast::Horizon; ++level) {
        WalkSteps steps {};
        // Each step is from 1 to 4.
        for (int& step : steps)
            step = static_cast<int>(random() % 4) + 1;
        const auto from = ShuffledFrom(steps);
        // The shuffle reads from a copy, since writing in place would overwrite slots still to be
        // read.
        std::copy(working.begin(), working.end(), before.begin());
        for (std::size_t position = 0; position < from.size(); ++position)
            working[position] = before[static_cast<std::size_t>(from[position])];
        for (std::size_t row = 0; row < static_cast<std::size_t>(RowsDealt); ++row) {
            Slot& slot = working[row];
            if (slot.Watched) {
                // Cleared at the first showing, so an entry dealt again is not counted twice.
                slot.Watched = false;
                if (shown++ == 0)
                    result.First = level;
                if (shown == watched) {
                    result.Last = level;
                    return result;
                }
            }
            // The replacement is first seen when a later level deals it, so its own mark is not
            // checked now. Once the supply is used up, worn entries stay in play.
            if (++slot.Seen > RetirementLimit && nextFromSupply < supply.size())
                slot = supply[nextFromSupply++];
        }
    }
    return result;
}

// Takes a copy because nth_element reorders it; must not be empty. Of 41 values it picks the 21st
// smallest.
std::size_t Median(std::vector<std::size_t> values)
{
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Rounds to the nearest unit, which grows with the figure: 83 gives (83 + 2) / 5 * 5 = 85, and
// 1234 gives 1200.
std::size_t Rounded(std::size_t levels)
{
    const std::size_t unit = levels <= 10 ? 1 : levels <= 100 ? 5 : levels <= 1000 ? 10 : 100;
    return (levels + unit / 2) / unit * unit;
}

} // namespace

std::optional<ShowingForecast> ForecastShowing(const std::vector<PackEntry>& working,
                                               const std::vector<PackEntry>& supply,
                                               const std::vector<bool>& watchedInWorking,
                                               const std::vector<bool>& watchedInSupply)
{
    // A marked working entry beyond the part that is dealt still counts, so Last then stays above
    // Horizon.
    const auto watched = static_cast<std::size_t>(std::count(watchedInWorking.begin(), watchedInWorking.end(), true)
                                                  + std::count(watchedInSupply.begin(), watchedInSupply.end(), true));
    if (watched == 0 || working.size() < static_cast<std::size_t>(LeastWorkingEntries))
        return std::nullopt;
    // The entries further on never move and are never dealt.
    const std::vector<Slot> dealt = SlotsOf(working, watchedInWorking, LeastWorkingEntries);
    const std::vector<Slot> waiting = SlotsOf(supply, watchedInSupply, supply.size());
    // Seeded alike every time, so that the same lists always give the same forecast.
    std::mt19937 random(20);
    std::vector<std::size_t> firsts;
    std::vector<std::size_t> lasts;
    for (int run = 0; run < Runs; ++run) {
        const RunResult result = Run(dealt, waiting, watched, random);
        firsts.push_back(result.First);
        lasts.push_back(result.Last);
    }
    // The two medians are taken separately and may come from different runs.
    return ShowingForecast {Median(firsts), Median(lasts)};
}

std::string LevelsFromNowText(std::size_t levels)
{
    if (levels > ShowingForecast::Horizon)
        return "not within " + std::to_string(ShowingForecast::Horizon) + " levels";
    if (levels == 1)
        return "in the next level";
    return "in about " + std::to_string(Rounded(levels)) + " levels";
}
