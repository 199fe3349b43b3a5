/*
 * Ranks the working list's positions by how often a level start deals them, by running
 * ShuffledFrom on all 1024 step combinations rather than sampling. WalksDealing counts,
 * PositionsByChanceOfDeal sorts by those counts, and MeanDealtFromLikeliest averages them. Both
 * tables are built on first use and then kept.
 */
#include "wordlib/DealtPositions.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr int WalkCount = 4 * 4 * 4 * 4 * 4;
static_assert(ShufflePasses == 5);

// For every position, in how many of the equally likely walks the level deals its entry.
const std::array<int, LeastWorkingEntries>& WalksDealing()
{
    static const std::array<int, LeastWorkingEntries> walks = [] {
        std::array<int, LeastWorkingEntries> counted {};
        for (int walk = 0; walk < WalkCount; ++walk) {
            WalkSteps steps {};
            // The walk number's base-4 digits, lowest first, give the steps: walk 6 becomes 3, 2,
            // 1, 1, 1.
            for (int pass = 0, rest = walk; pass < ShufflePasses; ++pass, rest /= 4)
                steps[static_cast<std::size_t>(pass)] = rest % 4 + 1;
            const auto from = ShuffledFrom(steps);
            for (int row = 0; row < RowsDealt; ++row)
                ++counted[static_cast<std::size_t>(from[static_cast<std::size_t>(row)])];
        }
        return counted;
    }();
    return walks;
}

} // namespace

const std::array<std::size_t, DealtPositionCount>& PositionsByChanceOfDeal()
{
    static const std::array<std::size_t, DealtPositionCount> positions = [] {
        std::array<std::size_t, DealtPositionCount> dealt {};
        std::size_t next = 0;
        for (std::size_t position = 0; position < LeastWorkingEntries; ++position) {
            if (IsDealtPosition(position))
                dealt[next++] = position;
        }
        const auto& walks = WalksDealing();
        // A stable sort keeps positions with equal counts in ascending order.
        std::stable_sort(dealt.begin(), dealt.end(),
                         [&walks](std::size_t a, std::size_t b) { return walks[a] > walks[b]; });
        return dealt;
    }();
    return positions;
}

double MeanDealtFromLikeliest(std::size_t count)
{
    const auto& positions = PositionsByChanceOfDeal();
    const auto end = positions.begin() + static_cast<std::ptrdiff_t>(std::min(count, positions.size()));
    // Adding counts gives a mean even though positions are not dealt independently. Each walk
    // deals RowsDealt entries, so all the positions together give 8.
    const int walks = std::accumulate(positions.begin(), end, 0,
                                      [](int sum, std::size_t p) { return sum + WalksDealing()[p]; });
    return static_cast<double>(walks) / WalkCount;
}
