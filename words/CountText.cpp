/*
 * Puts a count before its noun, with the singular for exactly 1: "1 entry", but "0 entries" and "2
 * entries".
 */
#include "words/CountText.h"

const char* OneOrMany(std::int64_t count, const char* one, const char* many)
{
    return count == 1 ? one : many;
}

std::string CountText(std::int64_t count, const std::string& one, const std::string& many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string EntriesText(std::size_t count)
{
    return CountText(static_cast<std::int64_t>(count), "entry", "entries");
}
