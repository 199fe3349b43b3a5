#include "GameDriver.h"

#include "app/UntimedPlay.h"

#include "platform/components/Application.h"
#include "platform/components/Panel.h"
#include "platform/components/ProgressBar.h"
#include "platform/components/Timer.h"
#include "platform/components/TrackBar.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

#include <QDeadlineTimer>
#include <QTest>

#include <functional>
#include <limits>
#include <vector>

namespace {

using GameClock = GameDriver;

struct LevelCase {
    int Level;
    int StepLength;
    int TicksToTimeOut;
};
void PrintTo(const LevelCase& c, std::ostream* out)
{
    *out << "level " << c.Level;
}

class LevelLength : public GameDriver, public testing::WithParamInterface<LevelCase> { };

// Each level's step is four ticks shorter, without a floor; 44 steps run the bar out.
TEST_P(LevelLength, TimeRunsOutAfterFortyFourSteps)
{
    const LevelCase& c = GetParam();
    StartGame();
    for (int level = 1; level < c.Level; ++level)
        game->StartLevel();
    ASSERT_EQ(game->Level, c.Level);
    EXPECT_EQ(game->StepLength, c.StepLength);
    EXPECT_EQ(game->LevelShow->Caption(), std::to_string(c.Level));

    const int ticksPerStep = c.TicksToTimeOut / 44;
    Tick(ticksPerStep - 1);
    EXPECT_EQ(game->Time->Position(), 43);
    Tick();
    EXPECT_EQ(game->Time->Position(), 42);

    Tick(c.TicksToTimeOut - ticksPerStep - 1);
    EXPECT_TRUE(game->Running);
    EXPECT_EQ(game->Time->Position(), 0);
    Tick();
    EXPECT_FALSE(game->Running);
}

INSTANTIATE_TEST_SUITE_P(GameClock, LevelLength,
                         testing::Values(LevelCase{1, 69, 3080}, LevelCase{2, 65, 2904}, LevelCase{18, 1, 88},
                                         LevelCase{19, -3, 44}),
                         [](const testing::TestParamInfo<LevelCase>& info) {
                             return "Level" + std::to_string(info.param.Level);
                         });

// Every time-bar step costs ten points and shows the new score.
TEST_F(GameClock, TimeStepCostsTenPoints)
{
    StartGame();
    Tick(69);
    EXPECT_EQ(game->Score, 5000);
    Tick();
    EXPECT_EQ(game->Score, 4990);
    EXPECT_EQ(game->ScoreView->Caption(), "4990");
    Tick(70);
    EXPECT_EQ(game->Score, 4980);
}

// The step that finds the bar empty ends the game and still costs its ten points: the log line,
// the display and the score agree.
TEST_F(GameClock, TimeOutEndsTheGameWithTheFinalStepDeducted)
{
    StartGame();
    BeginPlay();
    game->Score = 1000;
    LastTimeStepNext();
    Tick();

    EXPECT_FALSE(game->Running);
    EXPECT_TRUE(game->Paused);
    EXPECT_EQ(game->Score, 990);
    EXPECT_EQ(game->ScoreView->Caption(), "990");
    EXPECT_EQ(Log(), "Score = 990" + std::string(14, ' ') + "(level 1)\r\n");
    EXPECT_TRUE(GameOver->Visible());
    EXPECT_TRUE(AllFaces("hidden"));
    EXPECT_TRUE(recorder->Messages.empty());
}

struct DisplayCase {
    int Speed;
    int VisibleTicks;
};
void PrintTo(const DisplayCase& c, std::ostream* out)
{
    *out << "speed " << c.Speed;
}

class DisplayTime : public GameDriver, public testing::WithParamInterface<DisplayCase> { };

// A revealed word is hidden again on the (4 x speed + 1)-th tick after the click.
TEST_P(DisplayTime, FollowsTheSpeedBar)
{
    StartGame();
    game->Speed->SetPosition(GetParam().Speed);
    BeginPlay();
    ClickSlot(4);
    Tick(GetParam().VisibleTicks - 1);
    EXPECT_EQ(FaceOf(4), "revealed");
    EXPECT_TRUE(game->WordShowing);
    Tick();
    EXPECT_EQ(FaceOf(4), "hidden");
    EXPECT_FALSE(game->WordShowing);
    EXPECT_EQ(game->PickCount, 0);
}

INSTANTIATE_TEST_SUITE_P(GameClock, DisplayTime,
                         testing::Values(DisplayCase{1, 5}, DisplayCase{10, 41}, DisplayCase{19, 77}),
                         [](const testing::TestParamInfo<DisplayCase>& info) {
                             return "Speed" + std::to_string(info.param.Speed);
                         });

// The speed bar counts for the word already on display.
TEST_F(GameClock, SpeedChangeTakesEffectForTheShowingWord)
{
    StartGame();
    BeginPlay();
    ClickSlot(2);
    Tick(20);
    game->Speed->SetPosition(1);
    EXPECT_EQ(FaceOf(2), "revealed");
    Tick();
    EXPECT_EQ(FaceOf(2), "hidden");
    EXPECT_FALSE(game->WordShowing);
}

// The second pick restarts the display time for both words.
TEST_F(GameClock, SecondPickRestartsTheDisplayTime)
{
    StartGame();
    BeginPlay();
    ClickSlot(0);
    Tick(20);
    ClickSlot(1);
    Tick(40);
    EXPECT_EQ(FaceOf(0), "revealed");
    EXPECT_EQ(FaceOf(1), "revealed");
    Tick();
    EXPECT_EQ(FaceOf(0), "hidden");
    EXPECT_EQ(FaceOf(1), "hidden");
    EXPECT_EQ(game->PickCount, 0);
}

class ClockState;

// A state of the game, and how to bring it about.
struct StateCase {
    const char* Name;
    std::function<void(ClockState&)> Setup;
};
void PrintTo(const StateCase& c, std::ostream* out)
{
    *out << c.Name;
}

class ClockState : public GameDriver, public testing::WithParamInterface<StateCase> {
public:
    // States in which the clock counts nothing.
    static std::vector<StateCase> IdleCases();
    // States in which a game runs unpaused.
    static std::vector<StateCase> RunningCases();
};
class IdleClock : public ClockState { };
class RunningClock : public ClockState { };

// Ticks before the first game, while paused and after the time-out count nothing at all.
TEST_P(IdleClock, TicksChangeNothing)
{
    GetParam().Setup(*this);
    const GameSnapshot before = GameSnapshot::Of(*game);
    Tick(5000);
    EXPECT_EQ(GameSnapshot::Of(*game), before);
}

// A game that counts no ticks has no use for the timer, which would only wake the machine.
TEST_P(IdleClock, TimerIsStopped)
{
    GetParam().Setup(*this);
    EXPECT_FALSE(game->Timer1->Enabled());
}

std::vector<StateCase> ClockState::IdleCases()
{
    return {
        {"BeforeTheFirstGame", [](ClockState&) {}},
        {"PausedInThePlayPhaseWithAWordShowing",
         [](ClockState& t) {
             t.StartGame();
             t.BeginPlay();
             t.Tick(35);
             t.ClickSlot(3);
             t.Tick(10);
             t.PauseCommand();
         }},
        {"PausedByHelpInTheStudyPhase",
         [](ClockState& t) {
             t.StartGame();
             t.Tick(12);
             t.game->HelpMouseUp(t.game->Help, TMouseButton::mbLeft, 0, 5, 5);
         }},
        {"AfterTheTimeOutWithTheScoresClosed",
         [](ClockState& t) {
             t.StartGame();
             t.LastTimeStepNext();
             t.Tick();
             ASSERT_FALSE(t.game->Running);
             t.game->ResumeGame();
         }},
        {"AfterTheTimeOutWithTheScoresOpen",
         [](ClockState& t) {
             t.StartGame();
             t.LastTimeStepNext();
             t.Tick();
             ASSERT_TRUE(GameOver->Visible());
         }},
        {"PausedByTheAlphabetChart",
         [](ClockState& t) {
             t.StartGame();
             t.game->AlphaBMouseUp(t.game->AlphaB, TMouseButton::mbLeft, 0, 5, 5);
         }},
        {"PausedByTheScoresWindow",
         [](ClockState& t) {
             t.StartGame();
             t.BeginPlay();
             t.game->ScoresMouseUp(t.game->Scores, TMouseButton::mbLeft, 0, 5, 5);
         }},
    };
}

INSTANTIATE_TEST_SUITE_P(GameClock, IdleClock, testing::ValuesIn(ClockState::IdleCases()),
                         [](const testing::TestParamInfo<StateCase>& info) { return std::string(info.param.Name); });

// Whenever a game runs unpaused, the timer runs again, however the game was paused.
TEST_P(RunningClock, TimerRuns)
{
    GetParam().Setup(*this);
    ASSERT_TRUE(game->Running);
    ASSERT_FALSE(game->Paused);
    EXPECT_TRUE(game->Timer1->Enabled());
}

std::vector<StateCase> ClockState::RunningCases()
{
    return {
        {"StudyPhase", [](ClockState& t) { t.StartGame(); }},
        {"PlayPhase",
         [](ClockState& t) {
             t.StartGame();
             t.BeginPlay();
         }},
        {"ContinueAfterPause",
         [](ClockState& t) {
             t.StartGame();
             t.BeginPlay();
             t.PauseCommand();
             t.ContinueCommand();
         }},
        {"HelpClosed",
         [](ClockState& t) {
             t.StartGame();
             t.game->HelpMouseUp(t.game->Help, TMouseButton::mbLeft, 0, 5, 5);
             HelpView->Hide();
         }},
        {"AlphabetChartClosed",
         [](ClockState& t) {
             t.StartGame();
             t.game->AlphaBMouseUp(t.game->AlphaB, TMouseButton::mbLeft, 0, 5, 5);
             Alpha->Hide();
         }},
        {"ScoresClosed",
         [](ClockState& t) {
             t.StartGame();
             t.game->ScoresMouseUp(t.game->Scores, TMouseButton::mbLeft, 0, 5, 5);
             GameOver->Hide();
         }},
        {"NewGameAfterTheTimeOut",
         [](ClockState& t) {
             t.StartGame();
             t.LastTimeStepNext();
             t.Tick();
             GameOver->Hide();
             t.StartGame();
         }},
    };
}

INSTANTIATE_TEST_SUITE_P(GameClock, RunningClock, testing::ValuesIn(ClockState::RunningCases()),
                         [](const testing::TestParamInfo<StateCase>& info) { return std::string(info.param.Name); });

// A pause keeps both counters where they stood: the word's display time goes on afterwards.
TEST_F(GameClock, PausedDisplayTimeGoesOnAfterContinue)
{
    StartGame();
    BeginPlay();
    ClickSlot(3);
    Tick(30);
    game->Present[0] = false; // a cleared pair keeps "Pause" from hiding the board
    game->Present[8] = false;
    PauseCommand();
    Tick(100);
    ContinueCommand();
    Tick(10);
    EXPECT_EQ(FaceOf(3), "revealed");
    Tick();
    EXPECT_EQ(FaceOf(3), "hidden");
    EXPECT_EQ(game->Time->Position(), 43);
}

// The tick that ends the game still ends the display time of the words on show.
TEST_F(GameClock, TimeOutTickAlsoEndsTheDisplayTime)
{
    StartGame();
    BeginPlay();
    ClickSlot(5);
    Tick(DisplayTicks() - 1);
    LastTimeStepNext();
    Tick();
    EXPECT_FALSE(game->Running);
    EXPECT_FALSE(game->WordShowing);
    EXPECT_EQ(game->PickCount, 0);
    EXPECT_EQ(FaceOf(5), "hidden");
}

// When the last pair's display time ends in the tick that ran out of time, the game stays
// over: no level starts and the score stays the logged one.
TEST_F(GameClock, LastPairClearedByTheTimeOutTickStartsNoLevel)
{
    StartGame();
    BeginPlay();
    const int partner = PartnerOf(0);
    for (int slot = 0; slot < 16; ++slot)
        game->Present[static_cast<std::size_t>(slot)] = slot == 0 || slot == partner;
    ClickSlot(0);
    ClickSlot(partner);
    Tick(DisplayTicks() - 1);
    LastTimeStepNext();
    const std::int32_t finalScore = game->Score - 10;
    Tick();

    EXPECT_FALSE(game->Running);
    EXPECT_EQ(game->Level, 1);
    EXPECT_EQ(game->Score, finalScore);
    EXPECT_EQ(game->ScoreView->Caption(), std::to_string(finalScore));
    const std::string scoreText = std::to_string(finalScore);
    EXPECT_EQ(Log(), "Score = " + scoreText + std::string(17 - scoreText.size(), ' ') + "(level 1)\r\n");
    EXPECT_EQ(FaceOf(0), "blank");
    EXPECT_EQ(FaceOf(partner), "blank");
}

// "New Game" abandons a running game without a log line and starts over at level 1.
TEST_F(GameClock, NewGameMidGameRestartsWithoutALogLine)
{
    StartGame();
    for (int level = 1; level < 7; ++level)
        game->StartLevel();
    BeginPlay();
    Tick(100);
    ClickSlot(4);
    PauseCommand();

    game->NewMouseUp(game->New, TMouseButton::mbLeft, 0, 1, 1);
    EXPECT_EQ(Log(), "");
    EXPECT_EQ(game->Level, 1);
    EXPECT_EQ(game->LevelShow->Caption(), "1");
    EXPECT_EQ(game->Score, 5000);
    EXPECT_EQ(game->ScoreView->Caption(), "5000");
    EXPECT_EQ(game->StepLength, 69);
    EXPECT_EQ(game->Time->Position(), 43);
    EXPECT_EQ(game->TickCount, 0);
    EXPECT_EQ(game->PickCount, 0);
    EXPECT_FALSE(game->WordShowing);
    EXPECT_FALSE(game->Paused);
    EXPECT_FALSE(game->Hidden);
    EXPECT_TRUE(game->Running);
    EXPECT_TRUE(AllFaces("revealed"));
}

// Scores wrap at the 32-bit limits instead of overflowing.
TEST_F(GameClock, ScoreWrapsAtTheLowestValue)
{
    StartGame();
    game->Score = std::numeric_limits<std::int32_t>::min() + 5;
    game->TickCount = game->StepLength;
    Tick();
    EXPECT_EQ(game->Score, std::numeric_limits<std::int32_t>::max() - 4);
    EXPECT_EQ(game->ScoreView->Caption(), "2147483643");
}

// Lets the event loop deliver the real timer's ticks until `done` holds. The deadline only keeps a
// clock that never ticks from hanging the test; nothing depends on how long the ticks take.
bool RunEventLoopUntil(const std::function<bool()>& done)
{
    const QDeadlineTimer deadline(10'000);
    while (!done() && !deadline.hasExpired())
        QTest::qWait(5);
    return done();
}

// The main window's own timer drives the clock: a few of its ticks move the time bar and take
// their points.
TEST_F(GameClock, TheWindowsTimerMovesTheTimeBar)
{
    game->Timer1->OnTimer = wiredTick;
    StartGame();
    // A step on every tick, so that three steps need only three ticks.
    game->StepLength = 0;
    EXPECT_TRUE(RunEventLoopUntil([this] { return game->Time->Position() <= 40; }));
    EXPECT_LE(game->Time->Position(), 40);
    EXPECT_LE(game->Score, 5000 - 3 * 10);
    EXPECT_TRUE(game->Running);
}

// Untimed, the same timer ends the display time of a turn's second pick and moves nothing else.
TEST_F(GameClock, TheWindowsTimerLeavesTheUntimedGamesTimeAlone)
{
    game->Timer1->OnTimer = wiredTick;
    ChooseUntimedPlay(true);
    StartGame();
    game->StepLength = 0;
    BeginPlay();
    ClickSlot(0);
    ClickSlot(PartnerOf(0) == 8 ? 9 : 8);
    EXPECT_TRUE(RunEventLoopUntil([this] { return game->PickCount == 0; })) << "the display time should end";
    EXPECT_EQ(game->Time->Position(), 43);
    EXPECT_EQ(game->TickCount, 0);
    EXPECT_EQ(game->Score, 5000 - 2 * 25);
}

}
