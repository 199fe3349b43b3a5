#include "GameDriver.h"

#include "app/UntimedPlay.h"
#include "platform/components/Announcement.h"
#include "platform/components/Image.h"
#include "platform/components/Label.h"
#include "platform/components/Panel.h"
#include "platform/components/ProgressBar.h"
#include "platform/system/PlayerSettings.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"

#include <QTest>

#include <ostream>
#include <string>

namespace {

class UntimedPlay : public GameDriver {
protected:
    void StartUntimedGame()
    {
        ChooseUntimedPlay(true);
        StartGame();
        ASSERT_TRUE(game->Untimed);
    }

    // The T key, pressed where the Russian layout has Е.
    void PressT()
    {
        QKeyEvent press(QEvent::KeyPress, 0x0415, Qt::NoModifier, 28, 0, 0);
        QApplication::sendEvent(game, &press);
        QKeyEvent release(QEvent::KeyRelease, 0x0415, Qt::NoModifier, 28, 0, 0);
        QApplication::sendEvent(game, &release);
    }

    std::string Title() const { return game->windowTitle().toStdString(); }

    QImage SlotPicture(int slot) const
    {
        const TRect r = game->ButtonRects[static_cast<std::size_t>(slot)];
        return game->Butts->Canvas().Picture().copy(r.Left, r.Top, r.Width(), r.Height());
    }
};

// T changes the choice, kept in the settings; the game on the board goes on as it began, its
// window as the timed game draws it, and the next New Game is untimed. T again chooses the
// timed game for the game after.
TEST_F(UntimedPlay, TheChoiceWaitsForTheNextNewGame)
{
    game->show();
    StartGame();
    const QImage timedWindow = game->grab().toImage();
    TakeAnnouncement();
    PressT();
    EXPECT_EQ(TakeAnnouncement(), "Untimed play from the next New Game");
    EXPECT_TRUE(UntimedPlayChosen());
    EXPECT_TRUE(PlayerSettings().value("Untimed").toBool());
    EXPECT_FALSE(game->Untimed);
    EXPECT_EQ(game->grab().toImage(), timedWindow);
    EXPECT_NE(Title().find("untimed from the next New Game"), std::string::npos) << Title();
    Tick(70);
    EXPECT_EQ(game->Time->Position(), 42) << "the timed game runs on";

    StartGame();
    EXPECT_EQ(TakeAnnouncement().rfind("Untimed play", 0), 0u);
    EXPECT_TRUE(game->Untimed);
    EXPECT_FALSE(game->Time->isVisible());
    EXPECT_TRUE(game->Finish->isVisible());
    EXPECT_EQ(game->Panel2->Caption(), "Untimed");
    EXPECT_EQ(Title().rfind("Quillmere  --  Untimed  --  ", 0), 0u) << Title();
    EXPECT_NE(game->accessibleDescription().toStdString().find("Untimed play"), std::string::npos);

    PressT();
    EXPECT_EQ(TakeAnnouncement(), "Timed play from the next New Game");
    EXPECT_FALSE(UntimedPlayChosen());
    EXPECT_TRUE(game->Untimed);
    StartGame();
    EXPECT_FALSE(game->Untimed);
    EXPECT_TRUE(game->Time->isVisible());
    EXPECT_FALSE(game->Finish->isVisible());
    EXPECT_EQ(game->Panel2->Caption(), "Time Remaining:");
    const QRect aboveTheBoard(0, 0, game->width(), game->Butts->y());
    EXPECT_EQ(game->grab(aboveTheBoard).toImage(), timedWindow.copy(aboveTheBoard)) << "the timed game looks as it did";
}

// No tick of an untimed game moves the time bar or costs a point, in the study phase or in play;
// a first pick stays up until the second, and the pair then shows for the display time.
TEST_F(UntimedPlay, NoClockAndAFirstPickWaitsForTheSecond)
{
    StartUntimedGame();
    Tick(10000);
    EXPECT_EQ(game->Time->Position(), 43);
    EXPECT_EQ(game->Score, 5000);
    EXPECT_EQ(game->TickCount, 0);
    BeginPlay();

    const int left = PartnerOf(8);
    ClickSlot(left);
    Tick(10000);
    EXPECT_EQ(FaceOf(left), "revealed");
    EXPECT_EQ(game->PickCount, 1);

    ClickSlot(9);
    Tick(DisplayTicks() - 1);
    // Up, and framed as a miss.
    EXPECT_EQ(FaceOf(left), "framed");
    EXPECT_EQ(FaceOf(9), "framed");
    Tick();
    EXPECT_EQ(FaceOf(left), "hidden");
    EXPECT_EQ(FaceOf(9), "hidden");

    ClickSlot(8);
    Tick(500);
    ClickSlot(left);
    EXPECT_TRUE(game->PairMatched);
    Tick(DisplayTicks());
    EXPECT_EQ(FaceOf(left), "blank");
    EXPECT_EQ(FaceOf(8), "blank");
    EXPECT_EQ(game->Score, 5000 - 4 * 25 + 250);
    EXPECT_EQ(game->Time->Position(), 43);
}

// Clearing the board deals the next level with its bonus, as in the timed game.
TEST_F(UntimedPlay, ClearingTheBoardDealsTheNextLevel)
{
    StartUntimedGame();
    BeginPlay();
    ClearTheRestOfTheLevel();
    EXPECT_EQ(game->Level, 2);
    EXPECT_EQ(game->Score, 5000 + 8 * (250 - 2 * 25) + 2500);
    EXPECT_TRUE(AllFaces("revealed"));
    EXPECT_TRUE(game->Untimed);
}

struct EndCase {
    const char* Name;
    void (*End)(TForm1& game);
};
void PrintTo(const EndCase& c, std::ostream* out)
{
    *out << c.Name;
}

class UntimedEnds : public UntimedPlay, public testing::WithParamInterface<EndCase> { };

// However an untimed game ends, it writes no score log line and opens no Scores window; its
// record ends, marked untimed.
TEST_P(UntimedEnds, WithoutALogLineOrTheScoresWindow)
{
    game->show();
    StartUntimedGame();
    BeginPlay();
    ClickSlot(0);
    GetParam().End(*game);
    EXPECT_EQ(Log(), "");
    EXPECT_FALSE(GameOver->Visible());
    EXPECT_EQ(game->LastGame.Mode, PlayMode::Untimed);
    EXPECT_EQ(game->LastGame.Score, 5000 - 25);
    EXPECT_TRUE(recorder->Messages.empty()) << recorder->Messages.front();
}

INSTANTIATE_TEST_SUITE_P(UntimedPlay, UntimedEnds,
                         testing::Values(EndCase{"Finish",
                                                 [](TForm1& game) {
                                                     QTest::keyClick(&game, Qt::Key_F);
                                                     EXPECT_FALSE(game.Running);
                                                     EXPECT_EQ(game.Finish->BevelOuter(), TBevelCut::bvRaised);
                                                 }},
                                         EndCase{"NewGame",
                                                 [](TForm1& game) {
                                                     game.NewMouseUp(game.New, TMouseButton::mbLeft, 0, 3, 3);
                                                     EXPECT_TRUE(game.Running);
                                                 }},
                                         EndCase{"Quit",
                                                 [](TForm1& game) {
                                                     game.QuitMouseUp(game.Quit, TMouseButton::mbLeft, 0, 3, 3);
                                                 }}),
                         [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.Name); });

// After Finish the board is played no more; in the timed game Finish does nothing at all.
TEST_F(UntimedPlay, FinishEndsOnlyAnUntimedGame)
{
    StartUntimedGame();
    BeginPlay();
    game->FinishMouseUp(game->Finish, TMouseButton::mbLeft, 0, 3, 3);
    const GameSnapshot ended = GameSnapshot::Of(*game);
    ClickSlot(0);
    Tick(100);
    EXPECT_EQ(GameSnapshot::Of(*game), ended);
    EXPECT_TRUE(AllFaces("hidden"));

    ChooseUntimedPlay(false);
    StartGame();
    BeginPlay();
    const GameSnapshot timed = GameSnapshot::Of(*game);
    game->FinishMouseUp(game->Finish, TMouseButton::mbLeft, 0, 3, 3);
    EXPECT_EQ(GameSnapshot::Of(*game), timed);
    EXPECT_TRUE(game->RecordingGame);
}

struct MarkCase {
    const char* Name;
    bool Untimed;
    bool Pair;
    TColor Frame; // clNavy: no frame, the face as the board draws it
};
void PrintTo(const MarkCase& c, std::ostream* out)
{
    *out << c.Name;
}

class PickMarks : public UntimedPlay, public testing::WithParamInterface<MarkCase> { };

// Untimed, both buttons of a miss are framed in red while they show, with the soft chime and
// not the bell; a pair is framed in green. The timed game draws both faces as they are.
TEST_P(PickMarks, FrameTheTwoButtonsWhileTheyShow)
{
    const MarkCase& c = GetParam();
    ChooseUntimedPlay(c.Untimed);
    StartGame();
    BeginPlay();
    const int left = PartnerOf(8);
    const int right = c.Pair ? 8 : 9;
    ClickSlot(left);
    const QImage firstFace = SlotPicture(left);
    ClickSlot(right);
    for (const int slot : {left, right}) {
        SCOPED_TRACE(slot);
        const TRect r = game->ButtonRects[static_cast<std::size_t>(slot)];
        const TColor corner = game->Butts->Canvas().Pixels(r.Left + 1, r.Top + 1);
        const TColor edge = game->Butts->Canvas().Pixels(r.Right - 2, (r.Top + r.Bottom) / 2);
        if (c.Frame == clNavy) {
            EXPECT_EQ(FaceOf(slot), "revealed");
            EXPECT_NE(corner, clRed);
            EXPECT_NE(corner, clGreen);
        } else {
            EXPECT_EQ(corner, c.Frame);
            EXPECT_EQ(edge, c.Frame);
        }
    }
    if (c.Frame == clNavy) {
        EXPECT_EQ(SlotPicture(left), firstFace);
    }
    EXPECT_EQ(recorder->Beeps, c.Pair ? 1 : 0);
    EXPECT_EQ(recorder->SoftBeeps, !c.Pair && c.Untimed ? 1 : 0);
    Tick(DisplayTicks());
    EXPECT_EQ(FaceOf(left), c.Pair ? "blank" : "hidden");
}

INSTANTIATE_TEST_SUITE_P(UntimedPlay, PickMarks,
                         testing::Values(MarkCase{"UntimedMiss", true, false, clRed},
                                         MarkCase{"UntimedPair", true, true, clGreen},
                                         MarkCase{"TimedMiss", false, false, clNavy},
                                         MarkCase{"TimedPair", false, true, clNavy}),
                         [](const testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.Name); });

// Picks in one column are no pair to mark: nothing is framed and nothing sounds.
TEST_F(UntimedPlay, PicksInOneColumnAreNotMarked)
{
    StartUntimedGame();
    BeginPlay();
    ClickSlot(0);
    ClickSlot(1);
    EXPECT_EQ(FaceOf(0), "revealed");
    EXPECT_EQ(FaceOf(1), "revealed");
    EXPECT_EQ(recorder->SoftBeeps, 0);
}

// The score log keeps only timed games, so no untimed score is announced as a high score against
// it, during the game or after Finish; the timed game's score is, as before.
TEST_F(UntimedPlay, TheScoresWindowHoldsNoUntimedScoreAgainstTheLog)
{
    for (const bool untimed : {false, true}) {
        SCOPED_TRACE(untimed ? "untimed" : "timed");
        ChooseUntimedPlay(untimed);
        StartGame();
        for (const bool finished : {false, true}) {
            if (finished)
                game->FinishMouseUp(game->Finish, TMouseButton::mbLeft, 0, 3, 3);
            recorder->Beeps = 0;
            game->ScoresMouseUp(game->Scores, TMouseButton::mbLeft, 0, 3, 3);
            ASSERT_TRUE(GameOver->Visible());
            EXPECT_EQ(GameOver->HighScore->Visible(), !untimed) << "with an empty log";
            EXPECT_EQ(recorder->Beeps, untimed ? 0 : 1);
            GameOver->Hide();
        }
    }
}

// A side window covers a first pick while it pauses the game. Untimed, the pick is up again when
// the window closes, since it waits for the second; the timed game's board stays hidden.
TEST_F(UntimedPlay, AFirstPickIsUpAgainAfterASideWindow)
{
    for (const bool untimed : {false, true}) {
        SCOPED_TRACE(untimed ? "untimed" : "timed");
        ChooseUntimedPlay(untimed);
        StartGame();
        BeginPlay();
        ClickSlot(3);
        game->HelpMouseUp(game->Help, TMouseButton::mbLeft, 0, 3, 3);
        EXPECT_EQ(FaceOf(3), "hidden");
        HelpView->Hide();
        EXPECT_EQ(FaceOf(3), untimed ? "revealed" : "hidden");
        EXPECT_EQ(game->PickCount, 1);
    }
}

}
