#pragma once

#include <cstddef>
#include <string>

// The one of two words that agrees with the count: "it" for 1, "they" for any other.
const char* OneOrMany(std::size_t count, const char* one, const char* many);

// A count followed by its noun in the right number: "1 line", "0 lines", "48 entries".
std::string CountText(std::size_t count, const std::string& one, const std::string& many);

// A count of word list entries: "1 entry", "48 entries".
std::string EntriesText(std::size_t count);
