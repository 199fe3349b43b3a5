#pragma once

#include <string>
#include <string_view>

// The text without its stress marks (U+0301 COMBINING ACUTE ACCENT), as a speech engine reads
// it best: it stresses a plain word by its own dictionary, while a marked one confuses it (it
// reads вода́ as во́да).
std::string WithoutStressMarks(std::string_view utf8);
