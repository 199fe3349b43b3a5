#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The game's one-byte character code: every byte of a word or meaning selects one
// glyph of the glyph strip. Codes 0..31, 254 and 255 have no glyph.
inline constexpr std::uint8_t FirstGlyphCode = 32;
inline constexpr std::uint8_t LastGlyphCode = 253;
inline constexpr std::size_t GlyphCodeCount = LastGlyphCode - FirstGlyphCode + 1;

// The UTF-8 text of the code's glyph; empty for a code without a glyph. A stressed
// vowel is its letter followed by U+0301 COMBINING ACUTE ACCENT.
std::string_view GlyphText(std::uint8_t code);

// The first character of a text that the glyph code cannot hold.
struct UnencodableCharacter {
    std::size_t ByteOffset = 0;
    // Where it stands in the text, in characters counted from 1.
    std::size_t Position = 1;
    // Empty when the input is not valid UTF-8 at ByteOffset.
    std::optional<char32_t> CodePoint;
    // The offending input bytes, as they stand in the input.
    std::string Character;

    // For example "U+4E2D '中' at character 2 has no glyph".
    std::string Describe() const;
    bool operator==(const UnencodableCharacter&) const = default;
};

struct GlyphEncoding {
    // Empty when Fault is set: a text is encoded whole or not at all.
    std::string Bytes;
    std::optional<UnencodableCharacter> Fault;
};

// Encodes UTF-8 text. A vowel followed by U+0301 becomes its stressed code, and the
// canonically decomposed forms of precomposed glyphs (и + U+0306 for й, е + U+0308
// for ё, e + U+0301 for é, ...) are accepted as well as the precomposed ones.
GlyphEncoding EncodeGlyphs(std::string_view utf8);

// Decodes glyph bytes to UTF-8 (NFC, except that stressed vowels carry U+0301). A
// byte without a glyph becomes U+FFFD, so that a damaged word shows where it is damaged.
std::string DecodeGlyphs(std::string_view glyphBytes);
