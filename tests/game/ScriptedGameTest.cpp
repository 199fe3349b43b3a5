#include "GameDriver.h"

#include "platform/components/Panel.h"
#include "platform/components/ProgressBar.h"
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

struct RescrambleCase {
    const char* Name;
    bool PairStillShowing; // "Hide and Begin" again before the found pair's display time ends
};
void PrintTo(const RescrambleCase& c, std::ostream* out)
{
    *out << c.Name;
}

class Rescramble : public GameDriver, public testing::WithParamInterface<RescrambleCase> {
protected:
    const std::string& KeyAt(int slot) const
    {
        return slot < 8 ? game->Words.Cells(2, slot) : game->Words.Cells(3, slot - 8);
    }
};

// "Hide and Begin" again once a pair is found: its words stay cleared wherever the scramble puts
// them, every word still in play stays clickable, and the level can still be cleared.
TEST_P(Rescramble, FoundWordsStayClearedAndTheLevelClears)
{
    StartGame();
    BeginPlay(2);
    ClickSlot(3);
    ClickSlot(PartnerOf(3));
    ASSERT_TRUE(game->PairMatched);
    const std::string foundKey = KeyAt(3);
    if (!GetParam().PairStillShowing)
        Tick(DisplayTicks());
    BeginPlay(5);
    if (GetParam().PairStillShowing)
        Tick(DisplayTicks());

    for (int slot = 0; slot < 16; ++slot) {
        const bool found = KeyAt(slot) == foundKey;
        EXPECT_EQ(game->Present[static_cast<std::size_t>(slot)], !found) << "slot " << slot;
        EXPECT_EQ(FaceOf(slot), found ? "blank" : "hidden") << "slot " << slot;
    }

    for (int slot = 0; slot < 8; ++slot) {
        if (!game->Present[static_cast<std::size_t>(slot)])
            continue;
        SCOPED_TRACE(testing::Message() << "pair of slot " << slot);
        ClickSlot(slot);
        ClickSlot(PartnerOf(slot));
        ASSERT_TRUE(game->PairMatched);
        Tick(DisplayTicks());
    }
    EXPECT_EQ(game->Level, 2);
    EXPECT_TRUE(AllFaces("revealed"));
}

INSTANTIATE_TEST_SUITE_P(ScriptedGame, Rescramble,
                         testing::Values(RescrambleCase{"AfterThePairIsCleared", false},
                                         RescrambleCase{"WhileThePairIsShowing", true}),
                         [](const testing::TestParamInfo<RescrambleCase>& info) {
                             return std::string(info.param.Name);
                         });

}
