#include "GameDriver.h"

#include "app/UntimedPlay.h"
#include "platform/components/Application.h"
#include "platform/components/Panel.h"
#include "platform/components/ProgressBar.h"
#include "windows/ScoreLog.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "wordlib/WordListFile.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>

namespace {

// Rewrites the working list the game seeded with its first entries only; with a wrong check
// line when asked, so that its integrity test fails too.
void KeepWorkingEntries(int entries, bool breakCheckLine = false)
{
    TStringList list = ReadWordList(WorkingList);
    list.Delete(list.Count() - 1);
    while (list.Count() > 3 + 3 * entries)
        list.Delete(list.Count() - 1);
    if (breakCheckLine) {
        list.Append("12345");
        list.SaveToFile(WorkingList);
    } else {
        WriteWordList(list, WorkingList);
    }
}

class FailedLevelStart : public GameDriver {
protected:
    // Pairs the whole level, the last pair's display time left running, so that the next level is
    // dealt only after the test has changed the word list.
    void PairAllWithTheLastPairShowing()
    {
        for (int slot = 0; slot < 8; ++slot) {
            ClickSlot(slot);
            ClickSlot(PartnerOf(slot));
            if (slot < 7)
                Tick(DisplayTicks());
        }
    }
};

// A first level that cannot be dealt starts no game: the clock stays idle, the board takes no
// clicks and nothing is logged.
TEST_F(FailedLevelStart, FirstLevelUndealtStartsNoGame)
{
    KeepWorkingEntries(48);
    Application->Guard([this] { game->NewMouseUp(game->New, TMouseButton::mbLeft, 0, 10, 10); });

    ASSERT_EQ(recorder->Messages.size(), 1u);
    EXPECT_FALSE(game->Running);
    EXPECT_TRUE(game->Paused);
    EXPECT_EQ(game->Level, 0);
    EXPECT_EQ(game->Score, 0);
    game->ContinueMouseUp(game->Continue, TMouseButton::mbLeft, 0, 10, 10);
    game->HideAllButtonsMouseUp(game->HideAllButtons, TMouseButton::mbLeft, 0, 10, 10);
    const GameSnapshot before = GameSnapshot::Of(*game);
    Tick(44 * 70 + 1);
    ClickSlot(0);
    ClickSlot(8);
    EXPECT_EQ(GameSnapshot::Of(*game), before);
    EXPECT_EQ(Log(), "");
    EXPECT_FALSE(GameOver->Visible());
}

// A later level that cannot be dealt ends the game as the time running out would: the score of
// the levels played is logged with the last level played, and the clock stops.
TEST_F(FailedLevelStart, LaterLevelUndealtEndsTheGameWithTheScoreLogged)
{
    StartGame();
    BeginPlay();
    PairAllWithTheLastPairShowing();
    KeepWorkingEntries(48);
    Tick(DisplayTicks() - 1);
    ASSERT_LT(game->TickCount, game->StepLength) << "the last tick of the level must take no time step";
    const std::int32_t earned = game->Score;
    Application->Guard([this] { Tick(); });

    ASSERT_EQ(recorder->Messages.size(), 1u);
    EXPECT_FALSE(game->Running);
    EXPECT_EQ(game->Level, 1);
    EXPECT_EQ(game->LevelShow->Caption(), "1");
    EXPECT_EQ(game->Score, earned - 10);
    EXPECT_EQ(Log(), ScoreLogLine(std::to_string(earned - 10), "1") + "\r\n");
    EXPECT_TRUE(GameOver->Visible());
    EXPECT_TRUE(AllFaces("blank"));
    EXPECT_FALSE(game->RecordingGame);
    EXPECT_EQ(game->LastGame.Score, earned - 10);

    GameOver->Hide();
    const GameSnapshot before = GameSnapshot::Of(*game);
    Tick(44 * 70 + 1);
    EXPECT_EQ(GameSnapshot::Of(*game), before);
}

// Untimed, a later level that cannot be dealt ends the game as Finish does: recorded with the
// score earned, and no log line or Scores window.
TEST_F(FailedLevelStart, LaterUntimedLevelUndealtFinishesTheGame)
{
    ChooseUntimedPlay(true);
    StartGame();
    BeginPlay();
    ClearTheRestOfTheLevel();
    ASSERT_EQ(game->Level, 2);
    BeginPlay();
    PairAllWithTheLastPairShowing();
    KeepWorkingEntries(48);
    const std::int32_t earned = game->Score;
    Application->Guard([this] { Tick(DisplayTicks()); });

    ASSERT_EQ(recorder->Messages.size(), 1u);
    EXPECT_FALSE(game->Running);
    EXPECT_EQ(game->Level, 2);
    EXPECT_EQ(Log(), "");
    EXPECT_FALSE(GameOver->Visible());
    EXPECT_FALSE(game->RecordingGame);
    EXPECT_EQ(game->LastGame.Mode, PlayMode::Untimed);
    EXPECT_EQ(game->LastGame.Level, 2);
    EXPECT_EQ(game->Score, earned) << "no bonus for the level not dealt, and no time step";
    EXPECT_EQ(game->LastGame.Score, earned);
}

// Runs a command as the event loop delivers a release, inside QApplication::exec(), and returns
// the program's exit status once the loop has ended.
int RunInEventLoop(const std::function<void()>& command)
{
    QTimer::singleShot(0, [command] { Application->Guard(command); });
    return QApplication::exec();
}

// A failed integrity test asks for the quit, which waits until the handler that found the fault
// has returned: the windows stay as they are (no side window is closed, so its hide handler does
// not run in the middle of the dealing), and then the program ends with status 0.
TEST_F(FailedLevelStart, FailedIntegrityTestQuitsOnceTheHandlerHasReturned)
{
    KeepWorkingEntries(50, true);
    game->Show();
    game->HelpMouseUp(game->Help, TMouseButton::mbLeft, 0, 10, 10);
    bool windowsKept = false;
    const int status = RunInEventLoop([&] {
        game->NewMouseUp(game->New, TMouseButton::mbLeft, 0, 10, 10);
        windowsKept = Application->Terminated() && game->Visible() && HelpView->Visible();
    });

    EXPECT_EQ(status, 0);
    EXPECT_TRUE(windowsKept);
    EXPECT_EQ(game->Level, 1) << "the level is still dealt";
    EXPECT_FALSE(game->Visible());
    EXPECT_TRUE(recorder->Messages.empty());
}

// Dismisses a message box once the event loop it runs has been given a turn, and notes what it
// showed and whether the main window was still there.
class MessageBoxReader : public QObject {
public:
    MessageBoxReader() { qApp->installEventFilter(this); }
    ~MessageBoxReader() override { qApp->removeEventFilter(this); }

    std::string Text;
    bool MainWindowShown = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box != nullptr && event->type() == QEvent::Show)
            QTimer::singleShot(0, this, [this, box] {
                Text = box->text().toStdString();
                MainWindowShown = Form1->Visible();
                box->accept();
            });
        return false;
    }
};

// A failed integrity test and a fault of the data in one level start: the report stays up until
// it is dismissed, and only then does the program close.
TEST_F(FailedLevelStart, DataFaultIsReportedBeforeTheQuit)
{
    KeepWorkingEntries(48, true);
    Application->SetMessageHandler(nullptr);
    MessageBoxReader reader;
    game->Show();
    const int status = RunInEventLoop([this] { game->NewMouseUp(game->New, TMouseButton::mbLeft, 0, 10, 10); });

    EXPECT_EQ(status, 0);
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(reader.Text, "Quillmere w50.txt: it holds 48 entries; a level is dealt from at least 49.");
    EXPECT_TRUE(reader.MainWindowShown);
    EXPECT_FALSE(game->Visible());
}

}
