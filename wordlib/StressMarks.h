#pragma once

#include <string>
#include <string_view>
#include <vector>

// The text without its stress marks (U+0301 COMBINING ACUTE ACCENT), as a speech engine reads
// it best: it stresses a plain word by its own dictionary, while a marked one confuses it (it
// reads вода́ as во́да).
std::string WithoutStressMarks(std::string_view utf8);

// The Russian words of a text whose marks do not say where the stress falls, as written.
// A word of two vowels or more is unmarked when it has neither a mark nor an ё, which needs
// none; it is marked twice when one of its parts (between hyphens) carries two marks. A
// compound such as ку́рица-несу́шка takes a mark in each part, and a word of one vowel needs none.
struct StressMarking {
    std::vector<std::string> Unmarked;
    std::vector<std::string> MarkedTwice;
};
StressMarking StressMarkingOf(std::string_view utf8);
