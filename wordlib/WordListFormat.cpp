/*
 * Computes the check value and notice lines of a word list and tests a list against both.
 * TestWordList recomputes the value from the total byte length of the lines and compares it as
 * text.
 */
#include "wordlib/WordListFormat.h"

#include "wordlib/MakerInfo.h"

#include <algorithm>

std::string CheckValue(std::int32_t length)
{
    // Unsigned arithmetic wraps by definition; the conversion back to signed is modular in C++20.
    const std::uint32_t wrapped = static_cast<std::uint32_t>(length) * CheckMultiplier + CheckAddend;
    // A length of 3000 gives 3000057271, which reads as -1294910025.
    return std::to_string(static_cast<std::int32_t>(wrapped));
}

const std::array<std::string, 3>& NoticeLines()
{
    static const std::array<std::string, 3> lines = {
        std::string("Copyright 15/12/2026, ") + MakerName + ", " + MakerWebAddress,
        "This word list belongs to the Quillmere vocabulary game.",
        "Any change to this file without a fresh check line makes the game refuse it.",
    };
    return lines;
}

std::int32_t WrittenLength(const std::vector<std::string>& lines)
{
    // "ab" and an empty line count as 4 + 2 = 6.
    std::uint32_t length = 0;
    for (const std::string& line : lines)
        length += static_cast<std::uint32_t>(line.size()) + 2u;
    return static_cast<std::int32_t>(length);
}

int NulLine(const std::vector<std::string>& lines)
{
    const auto nul = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& line) { return line.find('\0') != std::string::npos; });
    // Counting from 1 leaves 0 free to mean that no line holds a NUL.
    return nul == lines.end() ? 0 : static_cast<int>(nul - lines.begin()) + 1;
}

WordListTests TestWordList(const std::vector<std::string>& lines, std::string_view checkLine)
{
    WordListTests tests;
    tests.CheckPassed = checkLine == CheckValue(WrittenLength(lines));
    tests.NoticePassed = lines.size() >= 3 && lines[1] == NoticeLines()[1] && lines[2] == NoticeLines()[2];
    return tests;
}
