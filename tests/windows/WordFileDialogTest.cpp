#include "../words/WordListFixture.h"

#include "platform/components/Application.h"
#include "platform/components/Button.h"
#include "platform/components/FileChooser.h"
#include "platform/components/Image.h"
#include "platform/components/Label.h"
#include "platform/components/Memo.h"
#include "platform/components/Panel.h"
#include "platform/components/Timer.h"
#include "support/GameTest.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/WordFileDialog.h"
#include "wordlib/DealtPositions.h"
#include "wordlib/WordListFile.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr char WordFile[] = "mine.tsv";

// Two new entries, one already in the working list, one the game cannot show.
constexpr char WordFileText[] = "new1\tfirst\nw5\tm5\nnew2\tsecond\nbad\tnot 中\n";

const std::vector<Entry> Working = NumberedEntries(50);
const std::vector<Entry> Supply = NumberedEntries(1, "s");

class WordFileDialogTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // A game runs; its word lists are then as the fixture says.
        game->NewMouseUp(game->New, TMouseButton::mbLeft, 0, 10, 10);
        ASSERT_FALSE(game->Paused);
        WriteWordList(WordListLines(Working), WorkingList);
        WriteWordList(WordListLines(Supply), NewWordsList);
        WriteFile(WordFile, WordFileText);
    }

    void TearDown() override
    {
        SetFileChooserHandler(nullptr);
        GameTest::TearDown();
    }

    // Drops the files on the main window as the desktop would; says whether the drag was taken.
    bool DropOnWindow(const QList<QUrl>& urls)
    {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(game, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(game, &drop);
        return true;
    }

    void PressCtrlO() const
    {
        QTest::keyClick(game, Qt::Key_O, Qt::ControlModifier);
    }
};

// A dropped word file opens the dialog over a paused game, telling what the file holds.
TEST_F(WordFileDialogTest, DroppedFileIsWeighedWhileTheGamePauses)
{
    EXPECT_FALSE(DropOnWindow({QUrl("https://example.org/words.tsv")}));
    EXPECT_FALSE(WordFileDialog->Visible());

    ASSERT_TRUE(DropOnWindow({QUrl::fromLocalFile(QString::fromStdString(std::filesystem::absolute(WordFile)))}));
    ASSERT_TRUE(WordFileDialog->Visible());
    EXPECT_TRUE(game->Paused);
    EXPECT_EQ(WordFileDialog->FileName->Caption(), WordFile);
    EXPECT_EQ(WordFileDialog->Summary->Caption(), "4 entries: 2 new, 1 already present, 1 refused.");
    const std::string details = WordFileDialog->Details->toPlainText().toStdString();
    EXPECT_NE(details.find("line 4: meaning: U+4E2D '中' at character 5 has no glyph"), std::string::npos) << details;
    EXPECT_NE(details.find("line 2: w5 - m5"), std::string::npos) << details;
    // Before choosing, the learner reads roughly when each choice brings the words up.
    for (const char* choice : {"Play from the next levels: 2 entries go into play; the first comes up in the next level",
                               "Add to new words: they wait until words in play have been shown more than 20 times; "
                               "the first comes up in about "})
        EXPECT_NE(details.find(choice), std::string::npos) << details;
    EXPECT_TRUE(WordFileDialog->AddToNewWords->isEnabled());
    EXPECT_TRUE(WordFileDialog->PlayNow->isEnabled());
}

// A key pressed where the dialog's focus is.
void PressKeyInDialog(Qt::Key key)
{
    QWidget* focus = WordFileDialog->focusWidget() != nullptr ? WordFileDialog->focusWidget() : WordFileDialog;
    QTest::keyClick(focus, key);
}

struct ChoiceCase {
    const char* Name;
    std::function<void()> Choose;
    std::vector<Entry> WorkingAfter;
    std::vector<Entry> SupplyAfter;
    bool Reported;
};
void PrintTo(const ChoiceCase& c, std::ostream* out)
{
    *out << c.Name;
}

const Entry New1 {"new1", "first", "0"};
const Entry New2 {"new2", "second", "0"};

// The two places of the working list that the next level is likeliest to deal.
const std::size_t Likeliest = PositionsByChanceOfDeal()[0];
const std::size_t NextLikeliest = PositionsByChanceOfDeal()[1];

std::vector<Entry> WorkingPlayingNow()
{
    std::vector<Entry> entries = Working;
    entries[Likeliest] = New1;
    entries[NextLikeliest] = New2;
    return entries;
}

const ChoiceCase ChoiceCases[] = {
    {"AddToNewWords", [] { WordFileDialog->AddToNewWords->click(); }, Working, {Supply[0], New1, New2}, true},
    {"PlayFromTheNextLevels",
     [] { WordFileDialog->PlayNow->click(); },
     WorkingPlayingNow(),
     {Supply[0], Working[std::min(Likeliest, NextLikeliest)], Working[std::max(Likeliest, NextLikeliest)]},
     true},
    {"Cancel", [] { WordFileDialog->Cancel->click(); }, Working, Supply, false},
    {"ReturnPlaysFromTheNextLevels",
     [] { PressKeyInDialog(Qt::Key_Return); },
     WorkingPlayingNow(),
     {Supply[0], Working[std::min(Likeliest, NextLikeliest)], Working[std::max(Likeliest, NextLikeliest)]},
     true},
    {"ReturnOnAFocusedButtonPressesIt",
     [] {
         WordFileDialog->Cancel->setFocus();
         PressKeyInDialog(Qt::Key_Return);
     },
     Working, Supply, false},
    {"EscapeCancels", [] { PressKeyInDialog(Qt::Key_Escape); }, Working, Supply, false},
};

class WordFileDialogChoice : public WordFileDialogTest, public testing::WithParamInterface<ChoiceCase> { };

// Each choice closes the dialog and resumes the game; only the two add choices change the files,
// and their report is read while the game is still paused.
TEST_P(WordFileDialogChoice, ClosesTheDialogAndResumesTheGame)
{
    const std::string workingBefore = ReadFile(WorkingList);
    const std::string supplyBefore = ReadFile(NewWordsList);
    WordFileDialog->Offer(WordFile);
    ASSERT_TRUE(game->Paused);
    bool pausedAtReport = false;
    Application->SetMessageHandler([&](const std::string& message) {
        pausedAtReport = game->Paused && !game->Timer1->Enabled();
        recorder->Messages.push_back(message);
    });

    GetParam().Choose();
    EXPECT_FALSE(WordFileDialog->Visible());
    EXPECT_FALSE(game->Paused);
    const WordListContent working = LoadWordList(WorkingList);
    const WordListContent supply = LoadWordList(NewWordsList);
    EXPECT_TRUE(working.PassesTests);
    EXPECT_TRUE(supply.PassesTests);
    EXPECT_EQ(working.Entries, GetParam().WorkingAfter);
    EXPECT_EQ(supply.Entries, GetParam().SupplyAfter);
    if (GetParam().Reported) {
        ASSERT_EQ(recorder->Messages.size(), 1u);
        EXPECT_NE(recorder->Messages[0].find("2 entries "), std::string::npos) << recorder->Messages[0];
        EXPECT_TRUE(pausedAtReport) << "the report should be read before the game resumes";
    } else {
        EXPECT_TRUE(recorder->Messages.empty());
        EXPECT_EQ(ReadFile(WorkingList), workingBefore);
        EXPECT_EQ(ReadFile(NewWordsList), supplyBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Choices, WordFileDialogChoice, testing::ValuesIn(ChoiceCases),
                         [](const auto& info) { return std::string(info.param.Name); });

QImage Board(const TForm1* game)
{
    return game->Butts->Canvas().Picture().copy();
}

struct ChooserCase {
    const char* Name;
    bool PlayerPaused; // the player paused the game before Ctrl+O
    bool InPlay;       // in the play phase, else in the study phase with the words face up
    std::optional<std::string> Chosen;
};
void PrintTo(const ChooserCase& c, std::ostream* out)
{
    *out << c.Name;
}

class CtrlO : public WordFileDialogTest, public testing::WithParamInterface<ChooserCase> { };

// Ctrl+O stops the clock before the file chooser opens, and the words of the study phase go from
// view; whether the chooser is cancelled, the file cannot be read, or the dialog closes, the game
// is then as it was before, and a game the player had paused stays paused.
TEST_P(CtrlO, PausesBeforeTheChooserAndEndsAsItWas)
{
    const ChooserCase& c = GetParam();
    if (c.InPlay)
        game->HideAllButtonsMouseUp(game->HideAllButtons, TMouseButton::mbLeft, 0, 10, 10);
    if (c.PlayerPaused)
        game->PauseMouseUp(game->Pause, TMouseButton::mbLeft, 0, 10, 10);
    const QImage before = Board(game);
    const bool pausedBefore = game->Paused;
    bool pausedInChooser = false;
    bool wordsShownInChooser = true;
    SetFileChooserHandler([&] {
        pausedInChooser = game->Paused && !game->Timer1->Enabled();
        wordsShownInChooser = !game->Hidden && Board(game) == before;
        return c.Chosen;
    });

    PressCtrlO();
    EXPECT_TRUE(pausedInChooser);
    EXPECT_FALSE(wordsShownInChooser) << "the study phase's words should be out of view";
    if (WordFileDialog->Visible()) {
        EXPECT_TRUE(game->Paused);
        WordFileDialog->Cancel->click();
    }
    EXPECT_FALSE(WordFileDialog->Visible());
    EXPECT_EQ(game->Paused, pausedBefore);
    EXPECT_EQ(game->Timer1->Enabled(), !pausedBefore);
    EXPECT_EQ(Board(game), before);
}

INSTANTIATE_TEST_SUITE_P(WordFileDialog, CtrlO,
                         testing::ValuesIn(std::vector<ChooserCase>{
                             // name, paused by the player, in the play phase, file chosen
                             {"CancelledInStudy", false, false, std::nullopt},
                             {"CancelledInPlay", false, true, std::nullopt},
                             {"CancelledWhilePaused", true, true, std::nullopt},
                             {"ChosenInStudy", false, false, WordFile},
                             {"ChosenWhilePaused", true, true, WordFile},
                             {"UnreadableInStudy", false, false, "missing.tsv"},
                         }),
                         [](const auto& info) { return std::string(info.param.Name); });

enum class SideWindow { Scores, Help, Alphabet };

struct SideWindowCase {
    const char* Name;
    SideWindow Window;
};
void PrintTo(const SideWindowCase& c, std::ostream* out)
{
    *out << c.Name;
}

class DropOverASideWindow : public WordFileDialogTest, public testing::WithParamInterface<SideWindowCase> {
protected:
    TForm* Open(SideWindow window)
    {
        switch (window) {
        case SideWindow::Scores:
            game->ScoresMouseUp(game->Scores, TMouseButton::mbLeft, 0, 5, 5);
            return GameOver;
        case SideWindow::Help:
            game->HelpMouseUp(game->Help, TMouseButton::mbLeft, 0, 5, 5);
            return HelpView;
        case SideWindow::Alphabet:
            game->AlphaBMouseUp(game->AlphaB, TMouseButton::mbLeft, 0, 5, 5);
            return Alpha;
        }
        return nullptr;
    }
};

// A file dropped while a pausing side window is open: the dialog becomes the active window, which
// closes the side window. The game stays paused while the dialog is open, with the study phase's
// words out of view, and resumes when the dialog closes.
TEST_P(DropOverASideWindow, GameStaysPausedUntilTheDialogCloses)
{
    const QImage faceUp = Board(game);
    TForm* side = Open(GetParam().Window);
    Application->WindowActivated(side);
    ASSERT_TRUE(DropOnWindow({QUrl::fromLocalFile(QString::fromStdString(std::filesystem::absolute(WordFile)))}));
    ASSERT_TRUE(WordFileDialog->Visible());

    Application->WindowActivated(WordFileDialog);
    ASSERT_FALSE(side->Visible());
    EXPECT_TRUE(game->Paused);
    EXPECT_FALSE(game->Timer1->Enabled());
    EXPECT_NE(Board(game), faceUp) << "the words should stay out of view beside the dialog";

    WordFileDialog->Cancel->click();
    EXPECT_FALSE(game->Paused);
    EXPECT_TRUE(game->Timer1->Enabled());
    EXPECT_EQ(Board(game), faceUp);
}

INSTANTIATE_TEST_SUITE_P(WordFileDialog, DropOverASideWindow,
                         testing::ValuesIn(std::vector<SideWindowCase>{
                             {"Scores", SideWindow::Scores},
                             {"Help", SideWindow::Help},
                             {"Alphabet", SideWindow::Alphabet},
                         }),
                         [](const auto& info) { return std::string(info.param.Name); });

// Wherever the focus was left when the dialog last closed (a window manager that hands the focus
// back to the hidden dialog has Qt move it on, a control at a time), Return in the next offer
// presses the default button.
TEST_F(WordFileDialogTest, ReturnPressesTheDefaultWhereverTheFocusWasLeft)
{
    WordFileDialog->Offer(WordFile);
    WordFileDialog->Cancel->setFocus();
    PressKeyInDialog(Qt::Key_Return);
    ASSERT_FALSE(WordFileDialog->Visible());
    ASSERT_EQ(WordFileDialog->focusWidget(), WordFileDialog->Cancel);

    WordFileDialog->Offer(WordFile);
    PressKeyInDialog(Qt::Key_Return);
    EXPECT_FALSE(WordFileDialog->Visible());
    EXPECT_EQ(LoadWordList(WorkingList).Entries, WorkingPlayingNow());
}

// A file dropped on an open side window itself, wherever on it (the help text covers most of
// Help), is offered as one dropped on the board; the help text takes nothing of it.
TEST_P(DropOverASideWindow, DropOnTheSideWindowOffersTheFile)
{
    TForm* side = Open(GetParam().Window);
    ASSERT_TRUE(side->Visible());
    const std::string helpText = HelpView->Memo3->toPlainText().toStdString();
    QWidget* largest = side;
    for (QWidget* control : side->findChildren<QWidget*>()) {
        if (control->isVisible() && control->width() * control->height() > largest->width() * largest->height() / 4)
            largest = control;
    }
    // Handed to the window as the desktop hands it, so that Qt picks the control under the point.
    const QPoint point = largest->mapTo(side, largest->rect().center());
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(std::filesystem::absolute(WordFile)))});
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(side->windowHandle(), &enter);
    ASSERT_TRUE(enter.isAccepted()) << "the drag over " << largest->objectName().toStdString() << " was refused";
    QDropEvent drop(QPointF(point), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(side->windowHandle(), &drop);

    ASSERT_TRUE(WordFileDialog->Visible());
    EXPECT_EQ(WordFileDialog->FileName->Caption(), WordFile);
    EXPECT_EQ(HelpView->Memo3->toPlainText().toStdString(), helpText);
    WordFileDialog->Cancel->click();
}

// Opened over a game the player has paused, the dialog leaves it paused however it closes.
TEST_F(WordFileDialogTest, KeepsThePlayersPause)
{
    game->PauseMouseUp(game->Pause, TMouseButton::mbLeft, 0, 10, 10);
    for (TButton* button : {WordFileDialog->AddToNewWords, WordFileDialog->Cancel}) {
        SCOPED_TRACE(button->text().toStdString());
        WordFileDialog->Offer(WordFile);
        ASSERT_TRUE(WordFileDialog->Visible());
        button->click();
        EXPECT_FALSE(WordFileDialog->Visible());
        EXPECT_TRUE(game->Paused);
        EXPECT_FALSE(game->Timer1->Enabled());
    }
}

// Two files dropped together, or a second one while the dialog is open: the dialog keeps the first,
// and the second is refused with a message naming both.
TEST_F(WordFileDialogTest, OneFileAtATime)
{
    WriteFile("other.tsv", "new3\tthird\n");
    const auto url = [](const char* name) {
        return QUrl::fromLocalFile(QString::fromStdString(std::filesystem::absolute(name)));
    };
    ASSERT_TRUE(DropOnWindow({url(WordFile), url("other.tsv")}));
    ASSERT_TRUE(WordFileDialog->Visible());
    EXPECT_EQ(WordFileDialog->FileName->Caption(), WordFile);
    EXPECT_EQ(WordFileDialog->Summary->Caption(), "4 entries: 2 new, 1 already present, 1 refused.");
    ASSERT_EQ(recorder->Messages.size(), 1u);
    EXPECT_NE(recorder->Messages[0].find("\"other.tsv\" was left aside"), std::string::npos) << recorder->Messages[0];
    EXPECT_NE(recorder->Messages[0].find(std::string("\"") + WordFile + "\""), std::string::npos)
        << recorder->Messages[0];

    ASSERT_TRUE(DropOnWindow({url("other.tsv")}));
    EXPECT_EQ(WordFileDialog->FileName->Caption(), WordFile);
    EXPECT_EQ(recorder->Messages.size(), 2u);
    EXPECT_TRUE(game->Paused);

    WordFileDialog->Cancel->click();
    ASSERT_TRUE(DropOnWindow({url("other.tsv")}));
    EXPECT_EQ(WordFileDialog->FileName->Caption(), "other.tsv");
}

// A file with nothing new, or one that is not there, offers nothing to add; one whose words wait
// in the new words already offers to bring them forward, and that is what Return does.
TEST_F(WordFileDialogTest, NothingToAddOffersNoAdding)
{
    WriteFile(WordFile, "w1\tm1\n");
    WordFileDialog->Offer(WordFile);
    EXPECT_FALSE(WordFileDialog->AddToNewWords->isEnabled());
    EXPECT_FALSE(WordFileDialog->PlayNow->isEnabled());
    WordFileDialog->Cancel->click();

    WriteFile(WordFile, std::string("PK\x03\x04", 4) + "a spreadsheet");
    WordFileDialog->Offer(WordFile);
    EXPECT_EQ(WordFileDialog->Summary->Caption(), "Nothing can be added from this file.");
    EXPECT_NE(WordFileDialog->Details->toPlainText().toStdString().find("This is a spreadsheet: save it as CSV (UTF-8)"),
              std::string::npos);
    EXPECT_FALSE(WordFileDialog->AddToNewWords->isEnabled());
    EXPECT_FALSE(WordFileDialog->PlayNow->isEnabled());
    WordFileDialog->Cancel->click();

    WriteFile(WordFile, "w1\tm1\nsw0\tsm0\n");
    WordFileDialog->Offer(WordFile);
    EXPECT_EQ(WordFileDialog->Summary->Caption(), "2 entries: 0 new, 1 waiting in the new words, 1 already present, 0 refused.");
    EXPECT_FALSE(WordFileDialog->AddToNewWords->isEnabled());
    EXPECT_TRUE(WordFileDialog->PlayNow->isEnabled());
    PressKeyInDialog(Qt::Key_Return);
    EXPECT_FALSE(WordFileDialog->Visible());
    EXPECT_EQ(LoadWordList(WorkingList).Entries[Likeliest], Supply[0]);
    EXPECT_TRUE(LoadWordList(NewWordsList).Entries.size() == 1 && LoadWordList(NewWordsList).Entries[0] == Working[Likeliest]);
    ASSERT_EQ(recorder->Messages.size(), 1u);
    EXPECT_NE(recorder->Messages[0].find("brought forward"), std::string::npos) << recorder->Messages[0];
    recorder->Messages.clear();

    SetFileChooserHandler([] { return std::string("missing.tsv"); });
    PressCtrlO();
    EXPECT_FALSE(WordFileDialog->Visible());
    ASSERT_EQ(recorder->Messages.size(), 1u);
    EXPECT_NE(recorder->Messages[0].find("missing.tsv"), std::string::npos) << recorder->Messages[0];
}

} // namespace
