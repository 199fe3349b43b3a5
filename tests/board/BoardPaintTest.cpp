#include "platform/components/Image.h"
#include "support/GameTest.h"

namespace {

class BoardPaint : public GameTest {
protected:
    TColor Board(int x, int y) const { return game->Butts->Canvas().Pixels(x, y); }
    TColor HiddenFace(int x, int y) const { return game->but_up->Canvas().Pixels(x, y); }

    // Every pixel of the slot's rectangle shows the hidden face, one to one.
    testing::AssertionResult ShowsHiddenFace(int slot) const
    {
        const TRect r = game->ButtonRects[static_cast<std::size_t>(slot)];
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                if (Board(x, y) != HiddenFace(x - r.Left, y - r.Top))
                    return testing::AssertionFailure() << "slot " << slot << " differs at " << x << "," << y;
        return testing::AssertionSuccess();
    }

    testing::AssertionResult AllNavy(const TRect& r) const
    {
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                if (Board(x, y) != clNavy)
                    return testing::AssertionFailure() << "not navy at " << x << "," << y;
        return testing::AssertionSuccess();
    }
};

// The sixteen rectangles: two columns, bands of two rows one pixel apart, bands seven apart.
TEST_F(BoardPaint, ButtonRectsFormTheFixedGrid)
{
    const int tops[8] = {0, 46, 98, 144, 196, 242, 294, 340};
    for (int slot = 0; slot < 16; ++slot) {
        const int left = slot < 8 ? 2 : 320;
        const int top = tops[slot % 8];
        EXPECT_EQ(game->ButtonRects[static_cast<std::size_t>(slot)], (TRect{left, top, left + 310, top + 45}))
            << "slot " << slot;
    }
}

// After PaintBoard every present slot shows the hidden face exactly in its rectangle,
// cleared slots and every pixel around and between the rectangles are navy.
TEST_F(BoardPaint, HiddenFacesOnPresentSlotsNavyElsewhere)
{
    game->Present[3] = false;
    game->Present[12] = false;
    game->PaintBoard();
    for (int slot = 0; slot < 16; ++slot) {
        if (slot == 3 || slot == 12)
            EXPECT_TRUE(AllNavy(game->ButtonRects[static_cast<std::size_t>(slot)]));
        else
            EXPECT_TRUE(ShowsHiddenFace(slot));
    }
    for (const TRect gap : {TRect{0, 45, 632, 46}, TRect{0, 91, 632, 98}, TRect{0, 385, 632, 387},
                            TRect{0, 0, 2, 387}, TRect{312, 0, 320, 387}, TRect{630, 0, 632, 387}})
        EXPECT_TRUE(AllNavy(gap)) << gap.Left << "," << gap.Top << " " << gap.Right << "," << gap.Bottom;
    EXPECT_TRUE(game->Begin->isHidden());
}

TEST_F(BoardPaint, NoPresentSlotLeavesAnAllNavyBoard)
{
    game->Present.fill(false);
    game->PaintBoard();
    EXPECT_TRUE(AllNavy(game->Butts->ClientRect()));
}

// A revealed word does not survive PaintBoard, and ShowAllWords brings every slot back.
TEST_F(BoardPaint, PaintBoardHidesRevealedWordsShowAllWordsRestoresSlots)
{
    game->Words.SetCells(0, 0, "Word");
    game->Present[5] = false;
    game->DrawWord(0);
    EXPECT_FALSE(ShowsHiddenFace(0));
    game->PaintBoard();
    EXPECT_TRUE(ShowsHiddenFace(0));

    game->ShowAllWords();
    for (int slot = 0; slot < 16; ++slot) {
        EXPECT_TRUE(game->Present[static_cast<std::size_t>(slot)]) << slot;
        EXPECT_FALSE(ShowsHiddenFace(slot)) << slot;
    }
}

}
