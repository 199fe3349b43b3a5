/*
 * Keeps one Mersenne Twister engine, a queue of fed values and a draw counter in a single
 * function-local object that the functions here share. A draw empties the queue before it turns to
 * the engine, and seeding leaves the queue alone.
 */
#include "platform/system/Random.h"

#include <chrono>
#include <deque>
#include <random>

namespace {
struct Generator {
    std::mt19937 engine;
    std::deque<std::int32_t> fed;
    long long draws = 0;
};

Generator& TheGenerator()
{
    static Generator generator;
    return generator;
}
}

void Randomize()
{
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch());
    RandSeed(static_cast<std::uint32_t>(seconds.count()));
}

void RandSeed(std::uint32_t seed)
{
    TheGenerator().engine.seed(seed);
}

std::int32_t Random()
{
    Generator& generator = TheGenerator();
    ++generator.draws;
    if (!generator.fed.empty()) {
        const std::int32_t value = generator.fed.front();
        generator.fed.pop_front();
        return value;
    }
    // Dropping the lowest of the 32 bits keeps the result non-negative: 0xFFFFFFFF becomes
    // 0x7FFFFFFF.
    return static_cast<std::int32_t>(generator.engine() >> 1);
}

void FeedRandom(std::vector<std::int32_t> values)
{
    Generator& generator = TheGenerator();
    generator.fed.assign(values.begin(), values.end());
    generator.draws = 0;
}

long long RandomDraws()
{
    return TheGenerator().draws;
}
