#pragma once

#include <cstdint>

// Scores, levels and step lengths are 32-bit signed numbers that wrap around at their limits
// instead of overflowing.
inline std::int32_t AddWrapping(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// Points.
inline constexpr std::int32_t StartingScore = 2500;
inline constexpr std::int32_t LevelBonus = 2500;
inline constexpr std::int32_t RevealCost = 25;
inline constexpr std::int32_t PairReward = 250;
inline constexpr std::int32_t TimeStepCost = 10;

// The clock ticks every 10 ms.
inline constexpr std::int32_t TicksPerSecond = 100;

// Clock ticks per time-bar step, less one, before level 1; every level start shortens it.
inline constexpr std::int32_t StartingStepLength = 73;
inline constexpr std::int32_t StepShortening = 4;

// A revealed word stays visible this many ticks per position of the Speed track bar.
inline constexpr std::int32_t ShowTicksPerSpeedStep = 4;
