#include "app/Unit1.h"

#include "platform/Image.h"

#include <string>

namespace {
// Codes 16..31 would index past the end of the glyph table; they draw nothing, like the
// codes without a glyph.
constexpr std::size_t GlyphIndex(char code)
{
    return static_cast<std::uint8_t>(static_cast<std::uint8_t>(code) - 32);
}
}

void TForm1::DrawWord(int slot)
{
    const bool left = slot < 8;
    const std::string& word = Words.Cells(left ? 0 : 1, left ? slot : slot - 8);

    const TRect face = but_down->ClientRect();
    TCanvas& scratch = textspace->Canvas();
    scratch.CopyRect(face, but_down->Canvas(), face);

    const auto glyph = [this](char code, std::int32_t& left, std::int32_t& width) {
        const std::size_t i = GlyphIndex(code);
        left = i < GlyphLeft.size() ? GlyphLeft[i] : 0;
        width = i < GlyphWidth.size() ? GlyphWidth[i] : 0;
    };
    std::int32_t wordWidth = 0;
    for (const char code : word) {
        std::int32_t glyphLeft = 0;
        std::int32_t glyphWidth = 0;
        glyph(code, glyphLeft, glyphWidth);
        wordWidth += glyphWidth;
    }
    std::int32_t x = (304 - wordWidth) / 2;
    for (const char code : word) {
        std::int32_t glyphLeft = 0;
        std::int32_t glyphWidth = 0;
        glyph(code, glyphLeft, glyphWidth);
        scratch.CopyRect(TRect{x + 4, 5, x + 4 + glyphWidth, 41}, FontPic->Canvas(),
                         TRect{glyphLeft, 0, glyphLeft + glyphWidth, 36});
        x += glyphWidth;
    }

    Butts->Canvas().CopyRect(ButtonRects[static_cast<std::size_t>(slot)], scratch, face);
}
