/*
 * Converts between UTF-8 bytes and code points. DecodeUtf8 reads one character strictly and
 * returns nothing on malformed bytes; DecodeUtf8Text calls it along a whole text and turns each
 * failure into a replacement character. EncodeUtf8 goes the other way.
 */
#include "wordlib/Utf8.h"

// Expects pos to be inside the text, as the lead byte is read unchecked. The bytes D0 B6 give 0x10
// from the lead, then 0x10 << 6 | 0x36 = U+0436, ж.
std::optional<DecodedCharacter> DecodeUtf8(std::string_view text, std::size_t pos)
{
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byteAt(pos);
    if (lead < 0x80)
        return DecodedCharacter{lead, 1};
    std::size_t length = 0;
    char32_t value = 0;
    // The smallest value that needs this many bytes; anything below it is an overlong form.
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        least = 0x10000;
    } else {
        return std::nullopt;
    }
    // Must come before the loop, which reads all the remaining bytes of the character.
    if (pos + length > text.size())
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byteAt(pos + i);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        value = (value << 6) | (next & 0x3F);
    }
    // C0 AF, for instance, decodes to 0x2F, below 0x80, and ED A0 80 to the surrogate D800.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    return DecodedCharacter{value, length};
}

// Does not check its argument, so callers must pass a valid code point. For ё, U+0451, it gives D1
// 91.
std::string EncodeUtf8(char32_t codePoint)
{
    std::string out;
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return out;
}

std::u32string DecodeUtf8Text(std::string_view utf8)
{
    std::u32string out;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto c = DecodeUtf8(utf8, at);
        out += c ? c->CodePoint : U'\uFFFD';
        // Moving on by a single byte after a failure keeps a good character that follows: D0 41
        // gives U+FFFD and then A.
        at += c ? c->Length : 1;
    }
    return out;
}
