#include "GameDriver.h"

#include "board/ScrambleLeft.h"
#include "platform/components/Image.h"
#include "platform/components/Label.h"
#include "platform/components/Panel.h"
#include "platform/components/ProgressBar.h"
#include "platform/system/Random.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

#include <QTest>

#include <algorithm>
#include <functional>

namespace {

using Toolbar = GameDriver;

using Release = void (TForm1::*)(TObject*, TMouseButton, TShiftState, int, int);

void RunCommand(TForm1& game, Release command)
{
    std::invoke(command, game, nullptr, TMouseButton::mbLeft, 0, 3, 3);
}

std::vector<std::string> LeftColumn(const TForm1& game)
{
    std::vector<std::string> cells;
    for (int row = 0; row < 8; ++row)
        cells.push_back(game.Words.Cells(0, row) + "/" + game.Words.Cells(2, row));
    return cells;
}

std::vector<std::string> Scrambled(const std::vector<std::string>& column, int permRow)
{
    std::vector<std::string> cells;
    for (const std::int32_t from : ScramblePerms[static_cast<std::size_t>(permRow)])
        cells.push_back(column[static_cast<std::size_t>(from)]);
    return cells;
}

// "Pause" in the study phase hides and scrambles before it pauses: a pause is no free study time.
TEST_F(Toolbar, PauseInTheStudyPhaseStartsThePlayPhasePaused)
{
    StartGame();
    Tick(30);
    const std::vector<std::string> dealt = LeftColumn(*game);
    FeedRandom({4});
    PauseCommand();
    EXPECT_TRUE(game->Paused);
    EXPECT_TRUE(game->Hidden);
    EXPECT_TRUE(AllFaces("hidden"));
    EXPECT_EQ(LeftColumn(*game), Scrambled(dealt, 4));

    ContinueCommand();
    EXPECT_FALSE(game->Paused);
    Tick(40);
    EXPECT_EQ(game->Time->Position(), 42);
    EXPECT_TRUE(AllFaces("hidden"));
}

// Once a pair of the level is cleared, "Pause" only stops the clock and the clicks; the
// revealed word stays up and its display time runs out after "Continue".
TEST_F(Toolbar, PauseAfterAClearedPairOnlyPauses)
{
    StartGame();
    BeginPlay();
    ClickSlot(0);
    ClickSlot(PartnerOf(0));
    Tick(DisplayTicks());
    ASSERT_FALSE(game->Present[0]);
    ClickSlot(1);
    const std::vector<std::string> before = LeftColumn(*game);
    FeedRandom({});
    PauseCommand();

    EXPECT_TRUE(game->Paused);
    EXPECT_EQ(RandomDraws(), 0);
    EXPECT_EQ(LeftColumn(*game), before);
    EXPECT_EQ(FaceOf(1), "revealed");
    EXPECT_EQ(FaceOf(0), "blank");
    EXPECT_EQ(game->PickCount, 1);

    ContinueCommand();
    Tick(DisplayTicks());
    EXPECT_EQ(FaceOf(1), "hidden");
}

// "Continue" without a pause changes nothing, not even the board.
TEST_F(Toolbar, ContinueWhenNotPausedChangesNothing)
{
    StartGame();
    BeginPlay();
    ClickSlot(6);
    const GameSnapshot before = GameSnapshot::Of(*game);
    ContinueCommand();
    EXPECT_EQ(GameSnapshot::Of(*game), before);
}

// "Hide and Begin" again in the play phase hides the revealed word and scrambles once more;
// the turn goes on.
TEST_F(Toolbar, HideAndBeginAgainRescramblesAndKeepsTheTurn)
{
    StartGame();
    BeginPlay(2);
    const std::vector<std::string> first = LeftColumn(*game);
    ClickSlot(9);
    BeginPlay(7);
    EXPECT_EQ(LeftColumn(*game), Scrambled(first, 7));
    EXPECT_TRUE(AllFaces("hidden"));
    EXPECT_EQ(game->PickCount, 1);
    EXPECT_TRUE(game->WordShowing);
}

// A left word picked before the column is scrambled again still pairs with its meaning.
TEST_F(Toolbar, PickInTheLeftColumnFollowsItsWordThroughARescramble)
{
    StartGame();
    BeginPlay(2);
    const int meaning = PartnerOf(4);
    ClickSlot(4);
    BeginPlay(7);
    ClickSlot(meaning);
    EXPECT_TRUE(game->PairMatched);
    Tick(DisplayTicks());
    EXPECT_FALSE(game->Present[static_cast<std::size_t>(meaning)]);
    EXPECT_EQ(std::count(game->Present.begin(), game->Present.end(), false), 2);
}

struct SideWindowCase {
    const char* Name;
    Release Command;
    std::function<TForm*()> Window;
};
void PrintTo(const SideWindowCase& c, std::ostream* out)
{
    *out << c.Name;
}

class SideWindowCommand : public GameDriver, public testing::WithParamInterface<SideWindowCase> { };

// The three window commands pause the game behind hidden faces and open their window; closing
// it in the study phase shows the words again.
TEST_P(SideWindowCommand, PausesOpensAndResumesInTheStudyPhase)
{
    StartGame();
    Tick(15);
    RunCommand(*game, GetParam().Command);
    EXPECT_TRUE(game->Paused);
    EXPECT_TRUE(GetParam().Window()->Visible());
    EXPECT_TRUE(AllFaces("hidden"));
    EXPECT_FALSE(game->Hidden);

    game->ResumeGame();
    EXPECT_FALSE(game->Paused);
    EXPECT_TRUE(AllFaces("revealed"));
    Tick(55);
    EXPECT_EQ(game->Time->Position(), 42);
}

// In the play phase the board stays hidden after the resume, and the pick made before the pause
// can still be completed.
TEST_P(SideWindowCommand, ResumeInThePlayPhaseKeepsTheTurn)
{
    StartGame();
    BeginPlay();
    ClickSlot(2);
    Tick(10);
    RunCommand(*game, GetParam().Command);
    EXPECT_EQ(FaceOf(2), "hidden");
    game->ResumeGame();
    EXPECT_TRUE(AllFaces("hidden"));

    ClickSlot(PartnerOf(2));
    EXPECT_TRUE(game->PairMatched);
}

INSTANTIATE_TEST_SUITE_P(
    Toolbar, SideWindowCommand,
    testing::Values(SideWindowCase{"Scores", &TForm1::ScoresMouseUp, [] { return static_cast<TForm*>(GameOver); }},
                    SideWindowCase{"Alphabit", &TForm1::AlphaBMouseUp, [] { return static_cast<TForm*>(Alpha); }},
                    SideWindowCase{"Help", &TForm1::HelpMouseUp, [] { return static_cast<TForm*>(HelpView); }}),
    [](const testing::TestParamInfo<SideWindowCase>& info) { return std::string(info.param.Name); });

// Opened from the toolbar, the Scores window has no "Game Over" title.
TEST_F(Toolbar, ScoresFromTheToolbarHidesTheGameOverTitle)
{
    StartGame();
    game->ScoresMouseUp(game->Scores, TMouseButton::mbLeft, 0, 3, 3);
    EXPECT_FALSE(GameOver->SayGameOver->Visible());
}

struct PausingCommandCase {
    const char* Name;
    Release Command;
};
void PrintTo(const PausingCommandCase& c, std::ostream* out)
{
    *out << c.Name;
}

class BeforeTheFirstGame : public GameDriver, public testing::WithParamInterface<PausingCommandCase> { };

// Before the first game there is nothing to hide or to show again: the splash stays up and the
// board is not painted, neither by the pause nor by the resume.
TEST_P(BeforeTheFirstGame, PausingKeepsTheSplash)
{
    const GameSnapshot start = GameSnapshot::Of(*game);
    ASSERT_TRUE(start.SplashUp);
    RunCommand(*game, GetParam().Command);
    EXPECT_TRUE(game->Paused);
    EXPECT_TRUE(GameSnapshot::Of(*game).SplashUp);
    EXPECT_EQ(GameSnapshot::Of(*game).Board, start.Board);

    game->ResumeGame();
    EXPECT_EQ(GameSnapshot::Of(*game).Board, start.Board);
    EXPECT_TRUE(GameSnapshot::Of(*game).SplashUp);
    EXPECT_FALSE(game->Hidden);
}

INSTANTIATE_TEST_SUITE_P(Toolbar, BeforeTheFirstGame,
                         testing::Values(PausingCommandCase{"Pause", &TForm1::PauseMouseUp},
                                         PausingCommandCase{"Scores", &TForm1::ScoresMouseUp},
                                         PausingCommandCase{"Alphabit", &TForm1::AlphaBMouseUp},
                                         PausingCommandCase{"Help", &TForm1::HelpMouseUp}),
                         [](const testing::TestParamInfo<PausingCommandCase>& info) {
                             return std::string(info.param.Name);
                         });

// "Quit" closes the main window in the middle of a game and writes nothing.
TEST_F(Toolbar, QuitClosesTheMainWindowWithoutALogLine)
{
    game->show();
    StartGame();
    Tick(100);
    game->QuitMouseUp(game->Quit, TMouseButton::mbLeft, 0, 3, 3);
    EXPECT_FALSE(game->Visible());
    EXPECT_EQ(Log(), "");
}

struct MouseCase {
    const char* Name;
    Qt::MouseButton Button;
    QPoint ReleaseAt; // relative to the panel
    bool Runs;
};
void PrintTo(const MouseCase& c, std::ostream* out)
{
    *out << c.Name;
}

class PanelMouse : public GameDriver, public testing::WithParamInterface<MouseCase> { };

// A press lowers the panel-button; the release raises it and runs the command, wherever a left
// button is released. Another button counts only when released over the panel.
TEST_P(PanelMouse, PressLowersReleaseRaisesAndRuns)
{
    const MouseCase& c = GetParam();
    game->show();
    QTest::mousePress(game->New, c.Button, {}, QPoint(20, 10));
    EXPECT_EQ(game->New->BevelOuter(), TBevelCut::bvLowered);
    QTest::mouseRelease(game->New, c.Button, {}, c.ReleaseAt);
    EXPECT_EQ(game->Running, c.Runs);
    EXPECT_EQ(game->New->BevelOuter(), c.Runs ? TBevelCut::bvRaised : TBevelCut::bvLowered);
}

INSTANTIATE_TEST_SUITE_P(Toolbar, PanelMouse,
                         testing::Values(MouseCase{"LeftInside", Qt::LeftButton, QPoint(30, 12), true},
                                         MouseCase{"LeftOutside", Qt::LeftButton, QPoint(-40, 200), true},
                                         MouseCase{"RightInside", Qt::RightButton, QPoint(30, 12), true},
                                         MouseCase{"RightOutside", Qt::RightButton, QPoint(-40, 200), false}),
                         [](const testing::TestParamInfo<MouseCase>& info) { return std::string(info.param.Name); });

}
