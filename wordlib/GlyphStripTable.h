#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// Where a glyph stands in the glyph strip picture FontPic, in strip pixels.
struct GlyphPlace {
    std::int32_t Left;
    std::int32_t Width;
};

// One entry per glyph code 32..253, index = code - 32. Generated with the strip by
// quillmere-assets; regenerate both together, never edit one alone.
inline constexpr std::array<GlyphPlace, 222> GlyphStripTable = {{
#include "assets/glyph_table.inc"
}};

// The width in pixels of glyph-coded text, as the word renderer lays it out.
std::int32_t GlyphWordWidth(std::string_view glyphBytes);
