/*
 * Opens the game's side windows, closes them by every route a player has, and checks what that
 * does to the pause, the board and the windows themselves. The pausing test runs on pairs of a
 * window and a route: the fixture opens the window, CloseBy closes it, and a picture of the board
 * taken beforehand shows whether the words are face up again. Later tests walk the routes in a
 * loop on a single window, so each round must leave that window closed and the game's state reset
 * for the next. The layout tests compare controls with a table of places and sizes, or measure
 * texts in the control's own font.
 */
#include "support/GameTest.h"

#include "platform/components/Application.h"
#include "platform/components/Button.h"
#include "platform/components/Image.h"
#include "platform/components/Label.h"
#include "platform/components/Memo.h"
#include "platform/components/Panel.h"
#include "platform/components/ScrollBox.h"
#include "platform/system/RunTime.h"
#include "windows/ProgressWindow.h"
#include "windows/ReviewWindow.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/WordFileDialog.h"
#include "wordlib/MakerInfo.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include <optional>
#include <ostream>
#include <string>

namespace {
// A new route needs its name in RouteName, its action in CloseBy, a place in AllRoutes and its own
// rows in the list of pausing cases; none of these is derived from another.
enum class CloseRoute { OkButton, CloseBox, MainWindowClicked, EscapeKey, ReturnKey };

// The names end up in test names, where GoogleTest accepts only letters, digits and underscores,
// and in the traces of the tests that loop over the routes.
const char* RouteName(CloseRoute route)
{
    switch (route) {
    case CloseRoute::OkButton:
        return "OkButton";
    case CloseRoute::CloseBox:
        return "CloseBox";
    case CloseRoute::MainWindowClicked:
        return "MainWindowClicked";
    case CloseRoute::EscapeKey:
        return "EscapeKey";
    case CloseRoute::ReturnKey:
        return "ReturnKey";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

// For the tests that loop over the routes on one window; the pausing test spells out its pairs
// instead.
constexpr CloseRoute AllRoutes[] = {CloseRoute::OkButton, CloseRoute::CloseBox, CloseRoute::MainWindowClicked,
                                    CloseRoute::EscapeKey, CloseRoute::ReturnKey};

// A key goes to the control that has the focus: the help text, in the Help window.
void PressKey(TForm* window, Qt::Key key)
{
    // focusWidget is null while no child of the window has been given the focus; the window itself
    // then takes the key.
    QWidget* focus = window->focusWidget() != nullptr ? window->focusWidget() : window;
    QTest::keyClick(focus, key);
}

// okButton is the object name of a button inside the window and matters to the OkButton route
// alone. That route uses the button it finds straight away, so the name must exist in the window.
void CloseBy(CloseRoute route, TForm* window, const char* okButton)
{
    switch (route) {
    case CloseRoute::OkButton:
        window->findChild<QAbstractButton*>(okButton)->click();
        break;
    case CloseRoute::CloseBox:
        window->close();
        break;
    case CloseRoute::MainWindowClicked:
        // The side window is reported active first, so that the second call is a change from it to
        // the main window, as when a player clicks there. Telling Application directly keeps the
        // test independent of the window system's own activation.
        Application->WindowActivated(window);
        Application->WindowActivated(Form1);
        break;
    case CloseRoute::EscapeKey:
        PressKey(window, Qt::Key_Escape);
        break;
    case CloseRoute::ReturnKey:
        PressKey(window, Qt::Key_Return);
        break;
    }
}

// Puts the game in the study phase of a level with eight pairs face up.
void EnterStudyPhase(TForm1* game)
{
    // Every cell gets a different text: row 0 holds "aaa" and "AAAA", row 7 "hhh" and "HHHH".
    for (int row = 0; row < 8; ++row) {
        game->Words.SetCells(0, row, std::string(3, static_cast<char>('a' + row)));
        game->Words.SetCells(1, row, std::string(4, static_cast<char>('A' + row)));
    }
    // The flags are set before the words are shown, and they also clear what an earlier round left
    // behind: the out-of-words test ends each round with Paused set.
    game->Level = 1;
    game->Running = true;
    game->Paused = false;
    game->Hidden = false;
    game->ShowAllWords();
}

QImage Board(TForm1* game)
{
    // The copy has pixels of its own, so drawing on the canvas later cannot change the picture a
    // test has kept.
    return game->Butts->Canvas().Picture().copy();
}

bool BoardShows(TForm1* game, const QImage& picture)
{
    // Images compare by content, so the board must have been drawn again exactly as it was; a
    // single different pixel makes this false.
    return game->Butts->Canvas().Picture() == picture;
}

// The order counts: NameOf uses the value as an index into its list of names.
enum class Pausing { Scores, Help, Alphabet, WordFile };

struct PausingCase {
    Pausing window;
    CloseRoute route;
};

// The cases carry an enumerator and not a pointer because their list is built before the tests
// run; the global window pointer is read here, while a test is running.
TForm* WindowOf(Pausing window)
{
    switch (window) {
    case Pausing::Scores:
        return GameOver;
    case Pausing::Help:
        return HelpView;
    case Pausing::Alphabet:
        return Alpha;
    case Pausing::WordFile:
        return WordFileDialog;
    }
    return nullptr;
}

// The button that closes the window without doing anything else.
const char* OkButtonOf(Pausing window)
{
    switch (window) {
    case Pausing::Help:
        return "Ok";
    case Pausing::WordFile:
        // Return in this dialog puts the offered words into play, so the plain way out is Cancel.
        return "Cancel";
    // Scores and Alphabet both call their closing button Button1.
    default:
        return "Button1";
    }
}

class PausingWindowTest : public GameTest, public testing::WithParamInterface<PausingCase> {
protected:
    // Calls the main window's mouse handlers directly. The word-file dialog has no such handler
    // here; it opens when a file is offered to it.
    void Open(Pausing window)
    {
        switch (window) {
        case Pausing::Scores:
            game->ScoresMouseUp(game->Scores, TMouseButton::mbLeft, 0, 5, 5);
            break;
        case Pausing::Help:
            game->HelpMouseUp(game->Help, TMouseButton::mbLeft, 0, 5, 5);
            break;
        case Pausing::Alphabet:
            game->AlphaBMouseUp(game->AlphaB, TMouseButton::mbLeft, 0, 5, 5);
            break;
        case Pausing::WordFile:
            // One line makes one entry, the number that the report "1 entry goes into play" is
            // checked for.
            WriteFile("mine.tsv", "ёж\thedgehog\n");
            WordFileDialog->Offer("mine.tsv");
            break;
        }
    }
};

std::string NameOf(const PausingCase& c)
{
    // Must follow the order of the Pausing enumerators. Help with EscapeKey, for instance, reads
    // windows[1] and gives "Help_EscapeKey".
    const char* windows[] = {"Scores", "Help", "Alphabet", "WordFile"};
    return std::string(windows[static_cast<int>(c.window)]) + "_" + RouteName(c.route);
}

// GoogleTest needs a different name for each case, which holds as long as no pair is listed twice.
std::string ToName(const testing::TestParamInfo<PausingCase>& info)
{
    return NameOf(info.param);
}

// GoogleTest finds this by the argument's type and prints the name in a failure instead of the raw
// bytes of the struct.
void PrintTo(const PausingCase& c, std::ostream* out)
{
    *out << NameOf(c);
}

// However a pausing side window is closed, the game resumes, and in the study phase the
// words the pause hid are face up again.
TEST_P(PausingWindowTest, ClosingResumesStudyPhaseWithWordsFaceUp)
{
    const PausingCase& c = GetParam();
    TForm* window = WindowOf(c.window);
    EnterStudyPhase(game);
    // Taken before the window opens, since opening it hides the words.
    const QImage faceUp = Board(game);

    Open(c.window);
    ASSERT_TRUE(window->Visible());
    ASSERT_TRUE(game->Paused);
    // Without this check the comparison after closing would also pass if the pause had never
    // hidden anything.
    ASSERT_FALSE(BoardShows(game, faceUp)) << "opening should have hidden the words";

    CloseBy(c.route, window, OkButtonOf(c.window));

    EXPECT_FALSE(window->Visible());
    EXPECT_FALSE(game->Paused);
    EXPECT_TRUE(BoardShows(game, faceUp));
    // Return in the word-file dialog puts the words into play, and reports it.
    if (c.window == Pausing::WordFile && c.route == CloseRoute::ReturnKey) {
        // An assertion that ends the test, because the next line reads the first message.
        ASSERT_EQ(recorder->Messages.size(), 1u);
        EXPECT_NE(recorder->Messages[0].find("1 entry goes into play"), std::string::npos) << recorder->Messages[0];
    } else {
        // The streamed part is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(recorder->Messages.empty()) << recorder->Messages.front();
    }
}

// Four windows by five routes, twenty cases written out one by one; a pair missing here is simply
// not tested.
INSTANTIATE_TEST_SUITE_P(CloseRoutes, PausingWindowTest,
                         testing::ValuesIn(std::vector<PausingCase>{
                             {Pausing::Scores, CloseRoute::OkButton},
                             {Pausing::Scores, CloseRoute::CloseBox},
                             {Pausing::Scores, CloseRoute::MainWindowClicked},
                             {Pausing::Scores, CloseRoute::EscapeKey},
                             {Pausing::Scores, CloseRoute::ReturnKey},
                             {Pausing::Help, CloseRoute::OkButton},
                             {Pausing::Help, CloseRoute::CloseBox},
                             {Pausing::Help, CloseRoute::MainWindowClicked},
                             {Pausing::Help, CloseRoute::EscapeKey},
                             {Pausing::Help, CloseRoute::ReturnKey},
                             {Pausing::Alphabet, CloseRoute::OkButton},
                             {Pausing::Alphabet, CloseRoute::CloseBox},
                             {Pausing::Alphabet, CloseRoute::MainWindowClicked},
                             {Pausing::Alphabet, CloseRoute::EscapeKey},
                             {Pausing::Alphabet, CloseRoute::ReturnKey},
                             {Pausing::WordFile, CloseRoute::OkButton},
                             {Pausing::WordFile, CloseRoute::CloseBox},
                             {Pausing::WordFile, CloseRoute::MainWindowClicked},
                             {Pausing::WordFile, CloseRoute::EscapeKey},
                             {Pausing::WordFile, CloseRoute::ReturnKey},
                         }),
                         ToName);

using SideWindowTest = GameTest;

// Whichever way the Scores window closes, the next opening at the end of a game shows its
// "Game Over" title again, and no stale high-score announcement.
TEST_F(SideWindowTest, ScoresHideRestoresGameOverTitle)
{
    // A single high score, against which the Score set below decides whether a scan of the log
    // keeps the announcement.
    WriteFile("Quillmere log.txt", "Score = 9000             (level 4)\r\n");
    for (const CloseRoute route : AllRoutes) {
        SCOPED_TRACE(RouteName(route));
        // The logged 9000 beats 0 - 10, so this opening announces no high score.
        game->Score = 0;
        game->ScoresMouseUp(game->Scores, TMouseButton::mbLeft, 0, 5, 5);
        ASSERT_FALSE(GameOver->SayGameOver->Visible());
        // 9010 - 10 is 9000, which the log only ties, so a scan at this Score would let the
        // announcement stand. With the label also switched on by hand, it can be gone after
        // closing only if closing hides it.
        game->Score = 9010;
        GameOver->HighScore->SetVisible(true);

        CloseBy(route, GameOver, "Button1");
        ASSERT_FALSE(GameOver->Visible());
        EXPECT_TRUE(GameOver->SayGameOver->Visible());
        EXPECT_FALSE(GameOver->HighScore->Visible());

        // Back to a Score that the log beats, so the label has to stay hidden on this opening too.
        // Show is called directly, without the toolbar handler that takes the title away.
        game->Score = 0;
        GameOver->Show();
        EXPECT_TRUE(GameOver->SayGameOver->Visible());
        EXPECT_FALSE(GameOver->HighScore->Visible());
        // Leaves the window closed, as the next route starts by opening it from the toolbar.
        GameOver->Hide();
    }
}

// The out-of-words notice neither pauses nor resumes: the game goes on as it was.
TEST_F(SideWindowTest, OutOfWordsNoticeLeavesTheGameAlone)
{
    for (const CloseRoute route : AllRoutes) {
        SCOPED_TRACE(RouteName(route));
        // Run anew in each round, since the round before ended with the game paused.
        EnterStudyPhase(game);
        const QImage faceUp = Board(game);

        NoWords->Show();
        ASSERT_TRUE(NoWords->Visible());
        EXPECT_FALSE(game->Paused);
        EXPECT_TRUE(BoardShows(game, faceUp));

        // The player pauses while the notice is open; closing it must not resume.
        game->Paused = true;
        CloseBy(route, NoWords, "Button1");
        EXPECT_FALSE(NoWords->Visible());
        EXPECT_TRUE(game->Paused);
        // Paused was set directly, without a pausing window hiding the words, so the board still
        // has to match the picture.
        EXPECT_TRUE(BoardShows(game, faceUp));
    }
}

// The help text takes typing as soon as it opens, and what is typed stays until the program
// ends: nothing reloads the text.
TEST_F(SideWindowTest, TypedHelpTextSurvivesCloseAndReopen)
{
    HelpView->Show();
    // The keys below are sent straight to the memo, so this check is what shows that a player's
    // typing would land there.
    ASSERT_EQ(HelpView->focusWidget(), HelpView->Memo3);
    QTest::keyClicks(HelpView->Memo3, "my note");
    HelpView->Ok->click();
    ASSERT_FALSE(HelpView->Visible());

    HelpView->Show();
    // The cursor stands at the start when the window opens, so the note comes before the help
    // text.
    EXPECT_TRUE(HelpView->Memo3->toPlainText().startsWith("my note"));
}

// Return in the help text presses Ok and leaves the text alone; Shift+Return still breaks a line.
TEST_F(SideWindowTest, ReturnInTheHelpTextPressesOkShiftReturnBreaksTheLine)
{
    HelpView->Show();
    // Read after Show, because the text is laid out at the first opening.
    const QString text = HelpView->Memo3->toPlainText();
    // Sent to the memo and not to the button: the memo has to pass Return on instead of breaking
    // the line.
    QTest::keyClick(HelpView->Memo3, Qt::Key_Return);
    EXPECT_FALSE(HelpView->Visible());
    EXPECT_EQ(HelpView->Memo3->toPlainText(), text);

    HelpView->Show();
    QTest::keyClick(HelpView->Memo3, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(HelpView->Visible());
    // A line break counts as one character in the plain text.
    EXPECT_EQ(HelpView->Memo3->toPlainText().size(), text.size() + 1);
}

// The text is laid out when the window first opens.
TEST_F(SideWindowTest, HelpTextHasItsFourSectionsWhereExpected)
{
    HelpView->Show();
    const TMemo* help = HelpView->Memo3;
    // Ends the test on a different count, so the lines read below, up to the fortieth, are there
    // to be read.
    ASSERT_EQ(help->LineCount(), 53);
    const struct {
        int line;
        const char* heading;
    } sections[] = {{1, "Playing the game:"}, {19, "Scoring:"}, {23, "Hints:"}, {40, "Adding New Words"}};
    for (const auto& section : sections) {
        // The table counts lines from 1 and Line counts from 0: for "Scoring:" at 19, the heading
        // is Line(18) and the blank line before it Line(17). The first heading has no line before
        // it, hence the condition below.
        EXPECT_EQ(help->Line(section.line - 1), section.heading);
        if (section.line > 1) {
            EXPECT_EQ(Trim(help->Line(section.line - 2)), "") << "a separator should precede line " << section.line;
        }
    }
    const QString text = help->toPlainText();
    EXPECT_TRUE(text.contains(MakerWebAddress));
    // Looks for any opening brace, so the help text itself must not use one.
    EXPECT_FALSE(text.contains('{')) << "a placeholder was left unreplaced";
}

// Every text of the side windows shows whole in its label or on its button, in the stand-in for
// the designed font; the word-file dialog with the longest texts it shows.
TEST_F(SideWindowTest, EveryTextShowsWhole)
{
    WriteFile("a word file with a name much too long to show whole in the dialog of the game.tsv", "дом\thouse\n");
    // Offered before the measuring, so that the dialog's labels already hold their long texts.
    WordFileDialog->Offer("a word file with a name much too long to show whole in the dialog of the game.tsv");
    // The casts give the list a single element type; the windows are of different classes.
    for (TForm* window : {static_cast<TForm*>(GameOver), static_cast<TForm*>(HelpView), static_cast<TForm*>(Alpha),
                          static_cast<TForm*>(NoWords), static_cast<TForm*>(WordFileDialog)}) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        // Counts what was measured, so that a window in which the searches find nothing fails
        // instead of passing unmeasured.
        int texts = 0;
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;
            SCOPED_TRACE(label->objectName().toStdString());
            const QFontMetrics metrics(label->font());
            // horizontalAdvance measures the text as one line, so this holds a label to a text
            // that fits without wrapping.
            EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width()) << label->text().toStdString();
            ++texts;
        }
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            SCOPED_TRACE(button->objectName().toStdString());
            const QFontMetrics metrics(button->font());
            // A push button keeps a margin of a few pixels inside its frame on either side.
            EXPECT_LE(metrics.horizontalAdvance(button->text()) + 12, button->width()) << button->text().toStdString();
            ++texts;
        }
        EXPECT_GE(texts, 2) << "every side window shows texts";
    }
}

// The chart is taller than its box; the box scrolls far enough to show its bottom edge.
TEST_F(SideWindowTest, AlphabetChartScrollsToItsFoot)
{
    Alpha->Show();
    QScrollBar* scroll = Alpha->ScrollBox1->verticalScrollBar();
    scroll->setValue(scroll->maximum());
    // The point just below the chart's last row, in the viewport's coordinates. Scrolled to the
    // end, it must lie on the viewport's lower edge or at most 2 pixels above it: lower would cut
    // the chart off, higher would leave a gap. mapTo requires the viewport to be an ancestor of
    // the image.
    const QPoint foot = Alpha->Image1->mapTo(Alpha->ScrollBox1->viewport(), QPoint(0, Alpha->Image1->height()));
    EXPECT_EQ(Alpha->Image1->size(), QSize(600, 550));
    EXPECT_GT(scroll->maximum(), 0);
    EXPECT_LE(foot.y(), Alpha->ScrollBox1->viewport()->height());
    EXPECT_GE(foot.y(), Alpha->ScrollBox1->viewport()->height() - 2);
}

// One row of the design table. A text without a value is not compared, as for the memos, the
// scroll box and the chart.
struct ControlCase {
    const char* window;
    const char* control; // empty: the window itself (position on screen, client size, caption)
    // In pixels; a control's place is relative to its parent, not to the window.
    int left, top, width, height;
    std::optional<std::string> text;
    int fontHeight;
};

// Any name but the first three means NoWords, so a row must spell its window exactly.
TForm* WindowNamed(const std::string& name)
{
    if (name == "GameOver")
        return GameOver;
    if (name == "HelpView")
        return HelpView;
    if (name == "Alpha")
        return Alpha;
    return NoWords;
}

// A form's text is its title. A widget that is no form, label or button has no value here, which
// differs from having an empty text.
std::optional<std::string> TextOf(const QWidget* widget)
{
    if (const auto* form = qobject_cast<const TForm*>(widget))
        return form->windowTitle().toStdString();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text().toStdString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text().toStdString();
    return std::nullopt;
}

// The side windows as designed: every control by name, with its place, size, text and font height.
TEST_F(SideWindowTest, WindowsMatchTheirDesign)
{
    const std::string none;
    // The address and the notice are taken from their constants, so the table follows a change of
    // wording, though the widths beside them may then need another look.
    const ControlCase controls[] = {
        // window, control, left, top, width, height, text, font height
        {"GameOver", "", 211, 162, 564, 312, "Quillmere - Scores", 11},
        {"GameOver", "SayGameOver", 30, 20, 249, 55, "Game Over", 48},
        {"GameOver", "Label2", 310, 4, 158, 16, "Previous Game Score Log", 13},
        {"GameOver", "HighScore", 12, 92, 280, 55, "High Score!!!", 48},
        {"GameOver", "Label4", 20, 284, 266, 20, "Click \"New Game\" to start a new game", 16},
        {"GameOver", "Button1", 92, 238, 133, 41, "Ok", 37},
        {"GameOver", "Panel1", 310, 22, 251, 287, none, 11},
        {"GameOver", "ScoreView", 10, 10, 239, 267, std::nullopt, 16},
        {"HelpView", "", 195, 64, 551, 439, "Quillmere - Help", 11},
        {"HelpView", "Panel2", 2, 0, 547, 290, none, 11},
        {"HelpView", "Memo3", 6, 4, 538, 280, std::nullopt, 11},
        {"HelpView", "Label2", 4, 290, 237, 29, "For more words, go to", 24},
        {"HelpView", "Label1", 70, 320, 304, 37, MakerWebAddress, 32},
        {"HelpView", "Label3", 120, 362, 404, 24, "...and be sure to check out our other high quality", 19},
        {"HelpView", "Label4", 142, 386, 405, 24, "language learning products, while you are there.", 19},
        {"HelpView", "Label5", 28, 424, 472, 13, MakerNotice, 11},
        {"HelpView", "Panel3", 432, 292, 111, 63, none, 11},
        {"HelpView", "Ok", 6, 8, 93, 43, "Ok", 32},
        {"Alpha", "", 136, 41, 632, 453, "Quillmere - Alphabit Info", 11},
        {"Alpha", "ScrollBox1", 2, 0, 627, 411, std::nullopt, 11},
        {"Alpha", "Image1", 4, 2, 600, 550, std::nullopt, 11},
        {"Alpha", "Label2", 4, 428, 285, 20, "More handy learning tools are available at", 16},
        {"Alpha", "Label1", 296, 424, 185, 24, MakerWebAddress, 19},
        {"Alpha", "Panel1", 516, 414, 113, 37, none, 11},
        {"Alpha", "Button1", 8, 2, 93, 29, "Ok", 24},
        {"NoWords", "", 242, 247, 247, 119, "Quillmere - Out of words", 11},
        {"NoWords", "Label3", 2, 6, 248, 16, "We're sorry, you've run out of new words.", 13},
        {"NoWords", "Label1", 4, 28, 240, 20, "Please purchase more words from", 16},
        {"NoWords", "Label2", 7, 48, 233, 29, MakerWebAddress, 24},
        {"NoWords", "Button1", 84, 88, 75, 21, "Ok", 11},
    };
    for (const ControlCase& c : controls) {
        SCOPED_TRACE(std::string(c.window) + " " + c.control);
        TForm* window = WindowNamed(c.window);
        // Searches by object name at any depth, so controls inside panels are found too. The
        // search starts from the row's own window because names such as Label1 and Button1 occur
        // in several.
        const QWidget* widget = *c.control ? window->findChild<QWidget*>(c.control) : window;
        // Ends the whole test, as the lines below use the widget.
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->pos(), QPoint(c.left, c.top));
        EXPECT_EQ(widget->size(), QSize(c.width, c.height));
        if (c.text) {
            EXPECT_EQ(TextOf(widget), c.text);
        }
        EXPECT_EQ(widget->font().pixelSize(), c.fontHeight);
    }
    // Nothing above opens a window, so this sees them as they were created. The word-file dialog
    // is checked here although the table has no rows for it.
    for (TForm* window : {static_cast<TForm*>(GameOver), static_cast<TForm*>(HelpView), static_cast<TForm*>(Alpha),
                          static_cast<TForm*>(NoWords), static_cast<TForm*>(WordFileDialog)}) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        EXPECT_FALSE(window->Visible()) << "side windows are created hidden";
        // Qt holds a window to a fixed size when its minimum and maximum are the same.
        EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "side windows have a fixed size";
    }
}

// Until a window is first opened, nothing in the game holds a list view or a style sheet, whose
// code would otherwise stay resident from the start for windows a player may never open; opening
// the Review and Progress windows makes theirs.
TEST_F(SideWindowTest, NoListViewOrStyleSheetBeforeTheirWindowOpens)
{
    // Describes the first list view or style sheet found, or returns an empty string if there is
    // none, so that a failure names the window. topLevelWidgets includes hidden windows, which is
    // what matters here, as none has been opened yet.
    const auto holdsThem = [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->findChildren<QAbstractItemView*>().isEmpty())
                return window->windowTitle().toStdString() + " holds a list view";
            for (const QWidget* control : window->findChildren<QWidget*>())
                if (!control->styleSheet().isEmpty())
                    return window->windowTitle().toStdString() + " holds a style sheet";
        }
        return std::string();
    };
    // Has to come before either Show below, since opening those windows creates what this check
    // rules out.
    EXPECT_EQ(holdsThem(), "");
    Review->Show();
    EXPECT_NE(Review->findChild<QAbstractItemView*>(), nullptr);
    Review->Hide();
    ProgressWindow->Show();
    // The counterpart of the first check: the style sheet does appear once the window opens, so
    // finding none before was no accident of where the test looked.
    EXPECT_NE(ProgressWindow->TroubleButtons[0]->styleSheet(), "");
}
}
