#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct DecodedCharacter {
    char32_t CodePoint;
    std::size_t Length;
};

// The character that starts at byte pos. Strict UTF-8: overlong forms, surrogates and values
// beyond U+10FFFF are refused.
std::optional<DecodedCharacter> DecodeUtf8(std::string_view text, std::size_t pos);

std::string EncodeUtf8(char32_t codePoint);
