/*
 * Places and paints the sixteen buttons: slots 0 to 7 form the left column, 8 to 15 the right.
 * InitLayout must run before any painting.
 */
#include "app/Unit1.h"

#include "platform/components/Image.h"
#include "wordlib/GlyphStripTable.h"

namespace {
// The two rows of a band lie one pixel apart, the bands seven pixels apart.
constexpr std::int32_t RowTop(int row)
{
    // Row 3 is the second row of band 1: 98 + 46 = 144. Row 7 starts at 340.
    return 98 * (row / 2) + 46 * (row % 2);
}
}

void TForm1::InitLayout()
{
    for (int row = 0; row < 8; ++row) {
        const std::int32_t top = RowTop(row);
        ButtonRects[static_cast<std::size_t>(row)] = TRect{2, top, 312, top + 45};
        ButtonRects[static_cast<std::size_t>(row + 8)] = TRect{320, top, 630, top + 45};
    }
    // The table may hold at most 240 entries, the size of both arrays.
    for (std::size_t i = 0; i < GlyphStripTable.size(); ++i) {
        GlyphLeft[i] = GlyphStripTable[i].Left;
        GlyphWidth[i] = GlyphStripTable[i].Width;
    }
}

void TForm1::ResetPresent()
{
    Present.fill(true);
}

void TForm1::PaintBoard()
{
    Begin->hide();
    TCanvas& board = Butts->Canvas();
    board.BrushColor = clNavy;
    board.FillRect(Butts->ClientRect());
    const TRect face = but_up->ClientRect();
    for (std::size_t slot = 0; slot < Present.size(); ++slot) {
        if (Present[slot])
            board.CopyRect(ButtonRects[slot], but_up->Canvas(), face);
        else
            board.FillRect(ButtonRects[slot]);
        // Cleared slots are renamed too. Painting covers any revealed words, so each name must go
        // back to face down.
        NameSlotFaceDown(static_cast<int>(slot));
    }
}

void TForm1::ShowAllWords()
{
    for (int slot = 0; slot < 16; ++slot) {
        // Brings cleared slots back into play as well.
        Present[static_cast<std::size_t>(slot)] = true;
        DrawWord(slot);
    }
}
