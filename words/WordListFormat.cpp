#include "words/WordListFormat.h"

#include "windows/MakerInfo.h"

std::string CheckValue(std::int32_t length)
{
    // Unsigned arithmetic wraps by definition; the conversion back to signed is modular in C++20.
    const std::uint32_t wrapped = static_cast<std::uint32_t>(length) * CheckMultiplier + CheckAddend;
    // For length 3000 the sum is 3000057271, beyond the signed range, so it is written as
    // -1294910025.
    return std::to_string(static_cast<std::int32_t>(wrapped));
}

const std::array<std::string, 3>& NoticeLines()
{
    static const std::array<std::string, 3> lines = {
        std::string("Copyright 15/12/2025, ") + MakerName + ", " + MakerWebAddress,
        "This word list belongs to the Quillmere vocabulary game.",
        "Any change to this file without a fresh check line makes the game refuse it.",
    };
    return lines;
}
