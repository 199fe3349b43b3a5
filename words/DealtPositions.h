#pragma once

#include "words/Dealing.h"

#include <cstddef>

// The positions of the working list that a level can deal from: those the shuffle walks and the
// one every walk starts from. The entries anywhere else never move and are never shown.
inline constexpr std::size_t DealtPositionCount = WalkBound + 1;

constexpr bool IsDealtPosition(std::size_t position)
{
    return position < static_cast<std::size_t>(WalkBound) || position == static_cast<std::size_t>(ShuffleStart);
}
