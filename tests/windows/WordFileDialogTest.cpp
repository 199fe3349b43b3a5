#include "../words/WordListFixture.h"

#include "platform/Button.h"
#include "platform/FileChooser.h"
#include "platform/Label.h"
#include "platform/Memo.h"
#include "platform/Panel.h"
#include "support/GameTest.h"
#include "windows/WordFileDialog.h"
#include "words/DealtPositions.h"
#include "words/WordListFile.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <functional>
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
    EXPECT_TRUE(WordFileDialog->AddToNewWords->isEnabled());
    EXPECT_TRUE(WordFileDialog->PlayNow->isEnabled());
}

struct ChoiceCase {
    const char* Name;
    std::function<TButton*()> Button;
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
    {"AddToNewWords", [] { return WordFileDialog->AddToNewWords; }, Working, {Supply[0], New1, New2}, true},
    {"PlayTheseNow",
     [] { return WordFileDialog->PlayNow; },
     WorkingPlayingNow(),
     {Supply[0], Working[std::min(Likeliest, NextLikeliest)], Working[std::max(Likeliest, NextLikeliest)]},
     true},
    {"Cancel", [] { return WordFileDialog->Cancel; }, Working, Supply, false},
};

class WordFileDialogChoice : public WordFileDialogTest, public testing::WithParamInterface<ChoiceCase> { };

// Each choice closes the dialog and resumes the game; only the two add choices change the files.
TEST_P(WordFileDialogChoice, ClosesTheDialogAndResumesTheGame)
{
    const std::string workingBefore = ReadFile(WorkingList);
    const std::string supplyBefore = ReadFile(NewWordsList);
    WordFileDialog->Offer(WordFile);
    ASSERT_TRUE(game->Paused);

    GetParam().Button()->click();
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
        EXPECT_NE(recorder->Messages[0].find("2 entries added"), std::string::npos) << recorder->Messages[0];
    } else {
        EXPECT_TRUE(recorder->Messages.empty());
        EXPECT_EQ(ReadFile(WorkingList), workingBefore);
        EXPECT_EQ(ReadFile(NewWordsList), supplyBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Choices, WordFileDialogChoice, testing::ValuesIn(ChoiceCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Ctrl+O asks for a file and opens the dialog with it; a cancelled file dialog changes nothing.
TEST_F(WordFileDialogTest, CtrlOChoosesAFile)
{
    SetFileChooserHandler([] { return std::nullopt; });
    PressCtrlO();
    EXPECT_FALSE(WordFileDialog->Visible());
    EXPECT_FALSE(game->Paused);

    SetFileChooserHandler([] { return std::string(WordFile); });
    PressCtrlO();
    EXPECT_TRUE(WordFileDialog->Visible());
    EXPECT_TRUE(game->Paused);
}

// A file with nothing new, or one that is not there, offers nothing to add.
TEST_F(WordFileDialogTest, NothingToAddOffersNoAdding)
{
    WriteFile(WordFile, "w1\tm1\n");
    WordFileDialog->Offer(WordFile);
    EXPECT_FALSE(WordFileDialog->AddToNewWords->isEnabled());
    EXPECT_FALSE(WordFileDialog->PlayNow->isEnabled());
    WordFileDialog->Cancel->click();

    SetFileChooserHandler([] { return std::string("missing.tsv"); });
    PressCtrlO();
    EXPECT_FALSE(WordFileDialog->Visible());
    ASSERT_EQ(recorder->Messages.size(), 1u);
    EXPECT_NE(recorder->Messages[0].find("missing.tsv"), std::string::npos) << recorder->Messages[0];
}

} // namespace
