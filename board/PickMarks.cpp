/*
 * Frames both picked buttons in one colour to show whether they pair.
 */
#include "app/Unit1.h"

#include "platform/components/Image.h"

namespace {
constexpr std::int32_t FrameWidth = 3;
}

void TForm1::MarkPicks(bool paired)
{
    TCanvas& board = Butts->Canvas();
    board.BrushColor = paired ? clGreen : clRed;
    // Both picks must hold valid slots, 0 to 15. The frame lies inside each button's rectangle, so
    // repainting the button removes it.
    for (const std::int32_t slot : Picks) {
        const TRect r = ButtonRects[static_cast<std::size_t>(slot)];
        board.FillRect({r.Left, r.Top, r.Right, r.Top + FrameWidth});
        board.FillRect({r.Left, r.Bottom - FrameWidth, r.Right, r.Bottom});
        board.FillRect({r.Left, r.Top, r.Left + FrameWidth, r.Bottom});
        board.FillRect({r.Right - FrameWidth, r.Top, r.Right, r.Bottom});
    }
}
