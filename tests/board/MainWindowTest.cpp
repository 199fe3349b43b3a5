/*
 * Pins down what the main window and its companion forms look like right after start-up, before a
 * game begins. Each test reads the form through the fixture's game pointer and changes nothing, so
 * the expected values are the start values themselves.
 */
#include "platform/components/Application.h"
#include "platform/components/Image.h"
#include "platform/components/Panel.h"
#include "platform/components/ProgressBar.h"
#include "platform/components/TrackBar.h"
#include "support/GameTest.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/WordFileDialog.h"

namespace {

using MainWindow = GameTest;

// Before the first game: the design captions, a full time bar, the splash, and the start values.
TEST_F(MainWindow, StartsInTheBeforeFirstGameState)
{
    // The captions are not drawn from the counters here: 5000 and 1 are shown while Score and
    // Level are still 0.
    EXPECT_EQ(game->ScoreView->Caption(), "5000");
    EXPECT_EQ(game->LevelShow->Caption(), "1");
    EXPECT_EQ(game->Time->Position(), 43);
    EXPECT_EQ(game->Time->Max(), 43);
    EXPECT_EQ(game->Speed->Position(), 10);
    EXPECT_EQ(game->ShowDuration, 40);
    EXPECT_EQ(game->StepLength, 73);
    EXPECT_EQ(game->Level, 0);
    EXPECT_EQ(game->Score, 0);
    EXPECT_EQ(game->PickCount, 0);
    EXPECT_TRUE(game->Paused);
    EXPECT_FALSE(game->Running);
    EXPECT_FALSE(game->Hidden);
    EXPECT_FALSE(game->WordShowing);
    for (const bool present : game->Present)
        EXPECT_TRUE(present);
    // isHidden asks only whether the widget itself was hidden, so it does not depend on its window
    // being on screen.
    EXPECT_FALSE(game->Begin->isHidden());
}

// The windows exist from start-up; none of the side windows shows by itself.
TEST_F(MainWindow, SideWindowsAreCreatedHidden)
{
    // These are assertions that end the test, because the loop below dereferences the pointers.
    ASSERT_NE(GameOver, nullptr);
    ASSERT_NE(HelpView, nullptr);
    ASSERT_NE(Alpha, nullptr);
    ASSERT_NE(NoWords, nullptr);
    ASSERT_NE(WordFileDialog, nullptr);
    for (const TForm* side : {static_cast<TForm*>(GameOver), static_cast<TForm*>(HelpView),
                              static_cast<TForm*>(Alpha), static_cast<TForm*>(NoWords),
                              static_cast<TForm*>(WordFileDialog)})
        EXPECT_FALSE(side->Visible()) << side->windowTitle().toStdString();
    EXPECT_EQ(Application->MainForm(), Form1);
}

TEST_F(MainWindow, FixedClientAreaAndCaption)
{
    EXPECT_EQ(game->width(), 632);
    EXPECT_EQ(game->height(), 453);
    // Equal minimum and maximum sizes are what keep the window from being resized.
    EXPECT_EQ(game->minimumSize(), game->maximumSize());
    EXPECT_TRUE(game->windowTitle().startsWith("Quillmere  --  "));
    // The panel spans the full width and reaches the bottom edge: 66 + 387 = 453.
    EXPECT_EQ(game->Butts->geometry(), QRect(0, 66, 632, 387));
    EXPECT_EQ(game->Begin->geometry(), QRect(112, 152, 400, 200));
}

// The glyph table holds an entry for every code 32..253 and nothing beyond.
TEST_F(MainWindow, GlyphTableFilledForCodes32To253Only)
{
    for (std::size_t i = 0; i < 240; ++i) {
        // Index i stands for code i + 32, so 0 is code 32 and 221 is code 253; entries 222 to 239
        // must stay zero.
        if (i < 222) {
            EXPECT_GE(game->GlyphWidth[i], 1) << i;
            EXPECT_LE(game->GlyphLeft[i] + game->GlyphWidth[i], 3750) << i;
        } else {
            EXPECT_EQ(game->GlyphWidth[i], 0) << i;
            EXPECT_EQ(game->GlyphLeft[i], 0) << i;
        }
    }
}

}
