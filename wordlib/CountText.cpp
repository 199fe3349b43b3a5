/*
 * Joins counts to nouns for messages; exactly 1 takes the singular, and every other count, 0
 * included, the plural.
 */
#include "wordlib/CountText.h"

const char* OneOrMany(std::size_t count, const char* one, const char* many)
{
    return count == 1 ? one : many;
}

std::string CountText(std::size_t count, const std::string& one, const std::string& many)
{
    return std::to_string(count) + " " + OneOrMany(count, one.c_str(), many.c_str());
}

std::string EntriesText(std::size_t count)
{
    return CountText(count, "entry", "entries");
}
