#include "GameDriver.h"
#include "platform/components/Button.h"
#include "platform/components/Image.h"
#include "platform/components/KeyRepeat.h"
#include "platform/components/Memo.h"
#include "platform/components/Panel.h"
#include "platform/components/PictureButton.h"
#include "platform/components/TrackBar.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"

#include <QTest>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Keyboard = GameDriver;

struct ToolbarPanel {
    const char* Name;
    TPanel* TForm1::*Panel;
};

constexpr ToolbarPanel ToolbarPanels[] = {
    {"Quit", &TForm1::Quit},
    {"New", &TForm1::New},
    {"Scores", &TForm1::Scores},
    {"AlphaB", &TForm1::AlphaB},
    {"Pause", &TForm1::Pause},
    {"Continue", &TForm1::Continue},
    {"HideAllButtons", &TForm1::HideAllButtons},
    {"Help", &TForm1::Help},
    {"Finish", &TForm1::Finish},
};

struct KeyCase {
    const char* Name;
    int Key;
    Qt::KeyboardModifiers Modifiers;
    const char* Panel; // the toolbar panel whose handlers the key runs; empty: none
    // The window system's code of the key's place (the X key code); 0: unknown, as offscreen.
    quint32 ScanCode = 0;
};

void SendKey(QWidget* to, QEvent::Type type, const KeyCase& c)
{
    QKeyEvent event(type, c.Key, c.Modifiers, c.ScanCode, 0, 0);
    QApplication::sendEvent(to, &event);
}

void PrintTo(const KeyCase& c, std::ostream* out) {*out << c.Name;}

// The panel's command still runs at each release; `count` counts them.
void CountReleases(TPanel* panel, int& count)
{
    panel->OnMouseUp = [&count, run = panel->OnMouseUp](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        ++count;
        run(s, b, sh, x, y);
    };
}

class ToolbarKeyTest : public GameDriver, public testing::WithParamInterface<KeyCase> {
protected:
    // Every toolbar handler writes its panel's name and "down" or "up" to the journal instead
    // of running its command.
    void RecordToolbarHandlers()
    {
        for (const ToolbarPanel& p : ToolbarPanels) {
            TPanel* panel = game->*p.Panel;
            const std::string name = p.Name;
            panel->OnMouseDown
                = [this, name](TObject*, TMouseButton, TShiftState, int, int) {journal.push_back(name + " down");};
            panel->OnMouseUp
                = [this, name](TObject*, TMouseButton, TShiftState, int, int) {journal.push_back(name + " up");};
        }
    }

    std::vector<std::string> journal;
};

// Each command key runs its panel's press handler when it goes down and the release handler
// when it comes up, whichever control of the main window has the focus; look-alike keys run nothing.
// A Latin layout's letters act by what they type; the letters of a Russian layout by their place,
// as the Latin letter on that key of a US layout.
TEST_P(ToolbarKeyTest, RunsThePanelsPressAndReleaseHandlers)
{
    const KeyCase& c = GetParam();
    RecordToolbarHandlers();
    for (QWidget* focus :
        {static_cast<QWidget*>(game), static_cast<QWidget*>(game->Butts), static_cast<QWidget*>(game->Speed)}) {
        SCOPED_TRACE(focus->metaObject()->className());
        journal.clear();
        SendKey(focus, QEvent::KeyPress, c);
        const std::vector<std::string> afterPress = journal;
        SendKey(focus, QEvent::KeyRelease, c);
        if (*c.Panel) {
            EXPECT_EQ(afterPress, std::vector<std::string> {std::string(c.Panel) + " down"});
            EXPECT_EQ(
                journal, (std::vector<std::string> {std::string(c.Panel) + " down", std::string(c.Panel) + " up"}));
        } else {
            EXPECT_TRUE(journal.empty()) << journal.front();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, ToolbarKeyTest,
    testing::ValuesIn(std::vector<KeyCase> {
        {"N", Qt::Key_N, Qt::NoModifier, "New"},
        {"ShiftN", Qt::Key_N, Qt::ShiftModifier, "New"},
        {"H", Qt::Key_H, Qt::NoModifier, "HideAllButtons"},
        {"P", Qt::Key_P, Qt::NoModifier, "Pause"},
        {"C", Qt::Key_C, Qt::NoModifier, "Continue"},
        {"S", Qt::Key_S, Qt::NoModifier, "Scores"},
        {"A", Qt::Key_A, Qt::NoModifier, "AlphaB"},
        {"F1", Qt::Key_F1, Qt::NoModifier, "Help"},
        {"F", Qt::Key_F, Qt::NoModifier, "Finish"},
        {"CtrlQ", Qt::Key_Q, Qt::ControlModifier, "Quit"},
        {"QAlone", Qt::Key_Q, Qt::NoModifier, ""},
        {"CtrlN", Qt::Key_N, Qt::ControlModifier, ""},
        {"AltH", Qt::Key_H, Qt::AltModifier, ""},
        {"O", Qt::Key_O, Qt::NoModifier, ""},
        {"F2", Qt::Key_F2, Qt::NoModifier, ""},
        // A French layout types A on the key where a US layout has Q: the letter typed counts.
        {"LatinAOnThePlaceOfQ", Qt::Key_A, Qt::NoModifier, "AlphaB", 24},
        {"RussianTeOnN", 0x0422, Qt::NoModifier, "New", 57},
        {"RussianShiftTeOnN", 0x0422, Qt::ShiftModifier, "New", 57},
        {"RussianErOnH", 0x0420, Qt::NoModifier, "HideAllButtons", 43},
        {"RussianZeOnP", 0x0417, Qt::NoModifier, "Pause", 33},
        {"RussianEsOnC", 0x0421, Qt::NoModifier, "Continue", 54},
        {"RussianYeruOnS", 0x042B, Qt::NoModifier, "Scores", 39},
        {"RussianEfOnA", 0x0424, Qt::NoModifier, "AlphaB", 38},
        {"RussianAOnF", 0x0410, Qt::NoModifier, "Finish", 41},
        {"RussianCtrlShortIOnQ", 0x0419, Qt::ControlModifier, "Quit", 24},
        {"RussianShortIOnQAlone", 0x0419, Qt::NoModifier, "", 24},
        {"RussianBeOnComma", 0x0411, Qt::NoModifier, "", 59},
        {"RussianTeWithoutAPlace", 0x0422, Qt::NoModifier, "", 0},
    }),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.Name); });

// With the real handlers, a command key holds its panel's bevel lowered until it comes up,
// and a key held down long enough to repeat runs the command once.
TEST_F(Keyboard, PanelStaysLoweredWhileItsKeyIsDown)
{
    StartGame();
    const struct {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        TPanel* TForm1::*Panel;
    } keys[] = {
        {Qt::Key_N, Qt::NoModifier, &TForm1::New},
        {Qt::Key_H, Qt::NoModifier, &TForm1::HideAllButtons},
        {Qt::Key_P, Qt::NoModifier, &TForm1::Pause},
        {Qt::Key_C, Qt::NoModifier, &TForm1::Continue},
        {Qt::Key_S, Qt::NoModifier, &TForm1::Scores},
        {Qt::Key_A, Qt::NoModifier, &TForm1::AlphaB},
        {Qt::Key_F1, Qt::NoModifier, &TForm1::Help},
        {Qt::Key_Q, Qt::ControlModifier, &TForm1::Quit},
    };
    game->show();
    for (const auto& k : keys) {
        TPanel* panel = game->*k.Panel;
        SCOPED_TRACE(panel->Caption());
        QTest::keyPress(game, k.Key, k.Modifiers);
        EXPECT_EQ(panel->BevelOuter(), TBevelCut::bvLowered);
        QTest::keyRelease(game, k.Key, k.Modifiers);
        EXPECT_EQ(panel->BevelOuter(), TBevelCut::bvRaised);
    }
    EXPECT_FALSE(game->Visible()) << "Ctrl+Q should have closed the main window";
    EXPECT_TRUE(recorder->Messages.empty()) << recorder->Messages.front();
}

TEST_F(Keyboard, HeldKeyRunsItsCommandOnce)
{
    StartGame();
    int scrambles = 0;
    CountReleases(game->HideAllButtons, scrambles);
    QTest::keyPress(game, Qt::Key_H);
    for (int repeat = 0; repeat < 3; ++repeat) {
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_H, Qt::NoModifier, "h", true);
        QApplication::sendEvent(game, &release);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_H, Qt::NoModifier, "h", true);
        QApplication::sendEvent(game, &press);
        EXPECT_EQ(game->HideAllButtons->BevelOuter(), TBevelCut::bvLowered);
    }
    QTest::keyRelease(game, Qt::Key_H);
    EXPECT_EQ(scrambles, 1);
    EXPECT_EQ(game->HideAllButtons->BevelOuter(), TBevelCut::bvRaised);
}

// The X server, asked to, sends a held key's repeats as presses without releases, and Qt does not
// mark them as repeats. They run nothing: N deals once, at its release, and Space picks once, at
// its first press.
TEST_F(Keyboard, UnmarkedRepeatsOfAHeldKeyRunNothing)
{
    StartGame();
    BeginPlay();
    QTest::keyClick(game, Qt::Key_Down);
    int deals = 0;
    CountReleases(game->New, deals);
    const struct {
        KeyCase Key;
        std::function<int()> Runs;
    } held[] = {
        {{"Space", Qt::Key_Space, Qt::NoModifier, "", 65}, [this] { return game->PickCount; }},
        {{"N", Qt::Key_N, Qt::NoModifier, "New", 57}, [&deals] { return deals; }},
    };
    for (const auto& [key, runs] : held) {
        SCOPED_TRACE(key.Name);
        for (int press = 0; press < 4; ++press)
            SendKey(game, QEvent::KeyPress, key);
        SendKey(game, QEvent::KeyRelease, key);
        EXPECT_EQ(runs(), 1);
        EXPECT_EQ(game->New->BevelOuter(), TBevelCut::bvRaised);
    }
    EXPECT_EQ(game->Level, 1);
}

// A key typed with Shift comes up as another character when Shift came up first: "+" as "=". It
// is the same physical key, whose release lets it go: every press of "+" moves the slider.
TEST_F(Keyboard, ShiftedKeyComingUpUnshiftedIsReleased)
{
    const KeyCase plus {"+", Qt::Key_Plus, Qt::ShiftModifier, "", 21};
    const KeyCase equals {"=", Qt::Key_Equal, Qt::NoModifier, "", 21};
    const int from = game->Speed->Position();
    for (int press = 1; press <= 3; ++press) {
        SendKey(game, QEvent::KeyPress, plus);
        SendKey(game, QEvent::KeyRelease, equals);
        EXPECT_EQ(game->Speed->Position(), from + press);
    }
}

// A key whose release went to a window that its press opened (the file chooser of Ctrl+O) is up
// once its handler returns, as the X server says: its release runs then, and its next press is a
// press of its own, not a repeat.
TEST_F(Keyboard, KeyReleasedWhileItsHandlerRanIsLetGo)
{
    StartGame();
    int deals = 0;
    CountReleases(game->New, deals);
    SetKeyStateProbe([](quint32) { return false; });
    const KeyCase n {"N", Qt::Key_N, Qt::NoModifier, "New", 57};
    SendKey(game, QEvent::KeyPress, n);
    EXPECT_EQ(deals, 1);
    EXPECT_EQ(game->New->BevelOuter(), TBevelCut::bvRaised);
    SendKey(game, QEvent::KeyPress, n);
    SetKeyStateProbe({});
    EXPECT_EQ(deals, 2);
}

// A command key held down while a time-out opens the Scores window comes up in that window. Its
// release still belongs to the panel of its press, as a mouse button's does: the panel comes back
// up and its command runs.
TEST_F(Keyboard, ReleaseInAnotherWindowReachesThePanelOfThePress)
{
    StartGame();
    game->show();
    QTest::keyPress(game, Qt::Key_N);
    ASSERT_EQ(game->New->BevelOuter(), TBevelCut::bvLowered);
    LastTimeStepNext();
    Tick();
    ASSERT_TRUE(GameOver->Visible());
    ASSERT_FALSE(game->Running);

    QTest::keyRelease(GameOver->Button1, Qt::Key_N);
    EXPECT_EQ(game->New->BevelOuter(), TBevelCut::bvRaised);
    EXPECT_TRUE(game->Running) << "New Game should have run";
    EXPECT_EQ(game->Score, 5000);

    QTest::keyClick(game, Qt::Key_H);
    EXPECT_TRUE(game->Hidden) << "the next press of a key starts afresh";
}

// A held key's repeats that reach another window run nothing there: N held while Help opens types
// nothing into the help text, and its release still belongs to New Game.
TEST_F(Keyboard, RepeatsInAnotherWindowRunNothingThere)
{
    StartGame();
    BeginPlay();
    game->show();
    QTest::keyPress(game, Qt::Key_N);
    game->HelpMouseUp(game->Help, TMouseButton::mbLeft, 0, 5, 5);
    ASSERT_TRUE(HelpView->Visible());
    const QString help = HelpView->Memo3->toPlainText();

    QTest::keyPress(HelpView->Memo3, Qt::Key_N);
    EXPECT_EQ(HelpView->Memo3->toPlainText(), help);
    EXPECT_TRUE(game->Hidden) << "a repeat started a new game";
    QTest::keyRelease(HelpView->Memo3, Qt::Key_N);
    EXPECT_FALSE(game->Hidden) << "the release of N should deal a new game";
    EXPECT_EQ(game->New->BevelOuter(), TBevelCut::bvRaised);
}

// When the program loses the keyboard with command keys down, their panels come back up and
// nothing runs, then or at a later release; the next press of the key starts afresh.
TEST_F(Keyboard, LosingTheKeyboardLetsGoOfTheKeysDown)
{
    StartGame();
    BeginPlay();
    game->show();
    const struct {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        TPanel* TForm1::*Panel;
    } held[] = {{Qt::Key_N, Qt::NoModifier, &TForm1::New}, {Qt::Key_Q, Qt::ControlModifier, &TForm1::Quit}};
    for (const auto& k : held)
        QTest::keyPress(game, k.Key, k.Modifiers);
    ASSERT_EQ(game->New->BevelOuter(), TBevelCut::bvLowered);
    ASSERT_EQ(game->Quit->BevelOuter(), TBevelCut::bvLowered);

    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    for (const auto& k : held)
        EXPECT_EQ((game->*k.Panel)->BevelOuter(), TBevelCut::bvRaised) << (game->*k.Panel)->Caption();
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    for (const auto& k : held)
        QTest::keyRelease(game, k.Key, k.Modifiers);
    EXPECT_TRUE(game->Visible()) << "the release of Ctrl+Q ended the program";
    EXPECT_TRUE(game->Hidden) << "the release of N dealt a new game";

    QTest::keyClick(game, Qt::Key_N);
    EXPECT_FALSE(game->Hidden) << "the next press of N should deal a new game";
}

// − and + (or =, its unshifted key) move Speed one position and no further than its ends; the
// word display time follows as it does for the mouse.
TEST_F(Keyboard, MinusAndPlusMoveSpeedOnePosition)
{
    const struct {
        int From;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        int To;
    } cases[] = {
        {10, Qt::Key_Minus, Qt::NoModifier, 9},
        {10, Qt::Key_Plus, Qt::ShiftModifier, 11},
        {10, Qt::Key_Equal, Qt::NoModifier, 11},
        {10, Qt::Key_Plus, Qt::KeypadModifier, 11},
        {1, Qt::Key_Minus, Qt::NoModifier, 1},
        {19, Qt::Key_Plus, Qt::NoModifier, 19},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.From << " key " << c.Key);
        game->Speed->SetPosition(c.From);
        QTest::keyClick(game->Butts, c.Key, c.Modifiers);
        EXPECT_EQ(game->Speed->Position(), c.To);
        EXPECT_EQ(game->ShowDuration, c.To * 4);
    }
}

struct RingCase {
    int From;
    Qt::Key Key;
    int To;
};

void PrintTo(const RingCase& c, std::ostream* out) {*out << c.From << " key " << c.Key << " -> " << c.To;}

// The arrows move the ring within the two columns of eight; at an edge it stays.
TEST_F(Keyboard, ArrowsMoveTheRingWithoutWrapping)
{
    const RingCase cases[] = {
        {0, Qt::Key_Up, 0},
        {0, Qt::Key_Left, 0},
        {0, Qt::Key_Down, 1},
        {0, Qt::Key_Right, 8},
        {7, Qt::Key_Down, 7},
        {7, Qt::Key_Up, 6},
        {8, Qt::Key_Right, 8},
        {8, Qt::Key_Up, 8},
        {11, Qt::Key_Left, 3},
        {15, Qt::Key_Down, 15},
        {15, Qt::Key_Right, 15},
        {12, Qt::Key_Up, 11},
    };
    QTest::keyClick(game, Qt::Key_Up); // shows the ring
    for (const RingCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c));
        game->PlaceFocusRing(c.From);
        QTest::keyClick(game, c.Key);
        EXPECT_EQ(game->FocusSlot, c.To);
        EXPECT_EQ(game->Butts->FocusedButton(), game->SlotButtons[static_cast<std::size_t>(c.To)]);
    }
}

// The first arrow key shows the ring where it stands, whichever way it points; the next one
// moves it. So Down first does not land on the second button.
TEST_F(Keyboard, FirstArrowShowsTheRingWhereItStands)
{
    for (const Qt::Key first : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left}) {
        SCOPED_TRACE(first);
        StartGame();
        BeginPlay();
        game->FocusRingShown = false;
        game->Butts->SetFocusedButton(nullptr);
        game->PlaceFocusRing(3);
        QTest::keyClick(game, first);
        EXPECT_EQ(game->FocusSlot, 3);
        EXPECT_EQ(game->Butts->FocusedButton(), game->SlotButtons[3]);
    }
    QTest::keyClick(game, Qt::Key_Down);
    EXPECT_EQ(game->FocusSlot, 4);
}

QImage OnScreen(TForm1* game)
{
    return game->Butts->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The ring is the widget's, never the board picture's: until an arrow key is pressed the board
// shows exactly its picture, and the ring appears over the top left button at the level start.
TEST_F(Keyboard, RingIsDrawnOverTheBoardOnlyAfterAnArrowKey)
{
    StartGame();
    BeginPlay();
    QTest::keyClick(game, Qt::Key_Space);
    QTest::keyClick(game, Qt::Key_Return);
    EXPECT_EQ(game->PickCount, 0) << "with no ring shown there is nothing to pick";
    EXPECT_EQ(OnScreen(game), game->Butts->Canvas().Picture());

    const QImage picture = game->Butts->Canvas().Picture().copy();
    QTest::keyClick(game, Qt::Key_Up);
    EXPECT_EQ(game->Butts->Canvas().Picture(), picture);
    const QImage shown = OnScreen(game);
    const TRect ring = game->ButtonRects[0];
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const bool inRing = x >= ring.Left && x < ring.Right && y >= ring.Top && y < ring.Bottom;
            if (!inRing && shown.pixel(x, y) != picture.pixel(x, y))
                FAIL() << "the ring reaches out to " << x << "," << y;
        }
    }
    EXPECT_NE(shown, picture);

    QTest::keyClick(game, Qt::Key_Down);
    QTest::keyClick(game, Qt::Key_Right);
    ASSERT_EQ(game->FocusSlot, 9);
    StartGame();
    EXPECT_EQ(game->FocusSlot, 0);
    EXPECT_EQ(game->Butts->FocusedButton(), game->SlotButtons[0]);
}

// Space and Return pick the button under the ring exactly as a left click in its middle does.
TEST_F(Keyboard, SpaceAndReturnPickAsAClickInTheMiddle)
{
    StartGame();
    BeginPlay();
    const GameSnapshot before = GameSnapshot::Of(*game);
    ClickSlot(9);
    const GameSnapshot byMouse = GameSnapshot::Of(*game);
    ASSERT_EQ(byMouse.PickCount, 1);
    QTest::keyClick(game, Qt::Key_Up); // shows the ring on slot 0
    QTest::keyClick(game, Qt::Key_Right);
    QTest::keyClick(game, Qt::Key_Down);
    for (const Qt::Key pick : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(pick);
        // Back to the turn before the click.
        game->PaintBoard();
        game->PickCount = 0;
        game->WordShowing = false;
        game->Score = before.Score;
        game->ScoreView->SetCaption(before.ScoreCaption);
        ASSERT_EQ(GameSnapshot::Of(*game), before);

        QTest::keyClick(game, pick);
        EXPECT_EQ(GameSnapshot::Of(*game), byMouse);
    }
}

// Return held to close Help keeps repeating on the main window once Help is gone; those
// repeats and the release belong to Help's keystroke and pick nothing on the board.
TEST_F(Keyboard, KeyThatClosedAWindowDoesNotPlayOnTheBoard)
{
    StartGame();
    BeginPlay();
    QTest::keyClick(game, Qt::Key_Down);
    QTest::keyClick(game, Qt::Key_F1);
    ASSERT_TRUE(HelpView->Visible());

    QTest::keyPress(HelpView->Memo3, Qt::Key_Return);
    ASSERT_FALSE(HelpView->Visible());
    ASSERT_FALSE(game->Paused);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
    QApplication::sendEvent(game, &repeat);
    QTest::keyRelease(game, Qt::Key_Return);
    EXPECT_EQ(game->PickCount, 0);

    QTest::keyClick(game, Qt::Key_Return);
    EXPECT_EQ(game->PickCount, 1) << "a fresh Return picks";
}

// A player who never touches the mouse: "N" deals level 1, the study phase is read from what a
// screen reader hears on the sixteen buttons, "H" hides them, and every pair is found by moving
// the ring and picking.
TEST_F(Keyboard, KeyboardOnlyGameClearsLevelOne)
{
    const auto press = [this](Qt::Key key) {QTest::keyClick(game, key);};
    press(Qt::Key_N);
    ASSERT_EQ(game->Level, 1);

    // A face-up button is named by its word and its place: "я, left 3".
    const auto wordOn = [this](int slot) {
        const std::string& name = game->SlotButtons[static_cast<std::size_t>(slot)]->Name();
        return name.substr(0, name.rfind(", "));
    };
    std::map<std::string, int> rowOfWord;
    for (int row = 0; row < 8; ++row)
        rowOfWord[wordOn(row)] = row;
    ASSERT_EQ(rowOfWord.size(), 8u) << "the study phase should show eight different words on the left";

    press(Qt::Key_H);
    ASSERT_TRUE(game->Hidden);

    press(Qt::Key_Up); // shows the ring where it starts, at the top left
    int ring = 0;
    const auto moveRingTo = [&](int slot) {
        for (; ring / 8 < slot / 8; ring += 8)
            press(Qt::Key_Right);
        for (; ring / 8 > slot / 8; ring -= 8)
            press(Qt::Key_Left);
        for (; ring % 8 < slot % 8; ++ring)
            press(Qt::Key_Down);
        for (; ring % 8 > slot % 8; --ring)
            press(Qt::Key_Up);
        ASSERT_EQ(game->FocusSlot, slot);
    };

    for (int left = 0; left < 8; ++left) {
        SCOPED_TRACE(testing::Message() << "left slot " << left);
        moveRingTo(left);
        press(Qt::Key_Space);
        const std::string word = wordOn(left);
        ASSERT_TRUE(rowOfWord.contains(word)) << "revealed \"" << word << "\"";
        moveRingTo(8 + rowOfWord[word]);
        press(Qt::Key_Return);
        EXPECT_TRUE(game->PairMatched);
        Tick(DisplayTicks());
    }
    EXPECT_EQ(game->Level, 2);
    EXPECT_EQ(recorder->Beeps, 8);
    EXPECT_EQ(game->FocusSlot, 0);
    EXPECT_TRUE(recorder->Messages.empty()) << recorder->Messages.front();
}

}
