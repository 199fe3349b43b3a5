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

// The text's characters, each byte that starts no character standing as U+FFFD REPLACEMENT
// CHARACTER, so that a damaged word still reads letter by letter.
std::u32string DecodeUtf8Text(std::string_view utf8);

// Whether the character is in the Cyrillic block, the letters a Russian word is written in.
inline bool IsCyrillic(char32_t c)
{
    return c >= 0x0400 && c <= 0x04FF;
}
