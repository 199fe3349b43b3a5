#include "GameDriver.h"

#include "platform/Panel.h"
#include "platform/ProgressBar.h"
#include "windows/Unit2.h"

namespace {

using ScriptedGame = GameDriver;

// A whole game by mouse and clock: level 1 is cleared pair by pair from the dealt words, level 2
// runs out of time, and the final score lands in the log.
TEST_F(ScriptedGame, ClearsLevelOneAndRunsOutOfTimeInLevelTwo)
{
    game->NewMouseUp(game->New, TMouseButton::mbLeft, 0, 10, 10);
    for (int row = 0; row < 8; ++row)
        ASSERT_FALSE(game->Words.Cells(0, row).empty()) << "row " << row << " was not dealt";
    game->HideAllButtonsMouseUp(game->HideAllButtons, TMouseButton::mbLeft, 0, 10, 10);

    int ticks = 0;
    for (int slot = 0; slot < 8; ++slot) {
        SCOPED_TRACE(testing::Message() << "pair of slot " << slot);
        const int partner = PartnerOf(slot);
        ClickSlot(slot);
        ClickSlot(partner);
        EXPECT_TRUE(game->PairMatched);
        EXPECT_EQ(recorder->Beeps, slot + 1);
        Tick(DisplayTicks());
        ticks += DisplayTicks();
        if (slot < 7) {
            EXPECT_EQ(FaceOf(slot), "blank");
            EXPECT_EQ(FaceOf(partner), "blank");
        }
    }

    EXPECT_EQ(game->Level, 2);
    EXPECT_TRUE(AllFaces("revealed"));
    const int timeSteps = ticks / 70;
    const std::int32_t levelTwoScore = 5000 + 8 * (250 - 2 * 25) - 10 * timeSteps + 2500;
    EXPECT_EQ(game->Score, levelTwoScore);
    EXPECT_EQ(game->ScoreView->Caption(), std::to_string(levelTwoScore));

    Tick(44 * 66 - 1);
    EXPECT_TRUE(game->Running);
    Tick();
    EXPECT_FALSE(game->Running);
    const std::int32_t finalScore = levelTwoScore - 44 * 10;
    EXPECT_EQ(game->Score, finalScore);
    EXPECT_EQ(Log(), "Score = " + std::to_string(finalScore) + std::string(13, ' ') + "(level 2)\r\n");
    EXPECT_TRUE(GameOver->Visible());
}

}
