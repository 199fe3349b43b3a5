#pragma once

#include "wordlib/Dealing.h"

#include <array>
#include <cstddef>

// The positions of the working list that a level can deal from: those the shuffle walks and the
// one every walk starts from. The entries anywhere else never move and are never shown.
inline constexpr std::size_t DealtPositionCount = WalkBound + 1;

constexpr bool IsDealtPosition(std::size_t position)
{
    return position < static_cast<std::size_t>(WalkBound) || position == static_cast<std::size_t>(ShuffleStart);
}

// The dealt positions, the one whose entry the next level start is likeliest to deal first; ties
// in position order. The chances are exact: each of a level's five steps is 1 to 4 alike, so the
// 4^5 walks are equally likely. Position 0 has none: its entry always moves to ShuffleStart, which
// no later walk of the level visits.
const std::array<std::size_t, DealtPositionCount>& PositionsByChanceOfDeal();

// The mean number of entries that the next level start deals from the first `count` positions of
// PositionsByChanceOfDeal().
double MeanDealtFromLikeliest(std::size_t count);
