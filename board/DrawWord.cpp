/*
 * Draws a word by copying its glyphs one by one from the FontPic strip onto a pressed button's
 * face, then copies the finished face to the board.
 */
#include "app/PairTable.h"
#include "app/Unit1.h"

#include "platform/components/Image.h"
#include "wordlib/GlyphCode.h"

#include <string>

const TCanvas& TForm1::ComposeWord(const std::string& word)
{
    const TRect face = but_down->ClientRect();
    TCanvas& scratch = textspace->Canvas();
    // The scratch surface is shared, so a fresh face must first cover the previous word.
    scratch.CopyRect(face, but_down->Canvas(), face);

    // Codes 16..31 wrap past the end of the glyph table: like the codes without a glyph,
    // they draw nothing and take no room.
    const auto glyphAt = [this](char code) {
        // Code 32 gives index 0; code 16 wraps to 240, just past the last entry.
        const std::size_t i = static_cast<std::uint8_t>(static_cast<std::uint8_t>(code) - 32);
        return i < GlyphWidth.size() ? TRect{GlyphLeft[i], 0, GlyphLeft[i] + GlyphWidth[i], 36} : TRect{};
    };

    std::int32_t wordWidth = 0;
    for (const char code : word)
        wordWidth += glyphAt(code).Width();
    // A word 100 wide gets x = 102 and is drawn from 106 to 206.
    std::int32_t x = (304 - wordWidth) / 2;
    for (const char code : word) {
        const TRect glyph = glyphAt(code);
        scratch.CopyRect(TRect{x + 4, 5, x + 4 + glyph.Width(), 41}, FontPic->Canvas(), glyph);
        x += glyph.Width();
    }
    return scratch;
}

void TForm1::DrawWord(int slot)
{
    const std::string& word = SlotWord(Words, slot);
    ComposeWord(word);
    const TRect face = but_down->ClientRect();
    Butts->Canvas().CopyRect(ButtonRects[static_cast<std::size_t>(slot)], textspace->Canvas(), face);
    NameSlotFaceUp(slot, DecodeGlyphs(word));
}
