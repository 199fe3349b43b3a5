#include "GameDriver.h"

#include "app/UntimedPlay.h"
#include "platform/components/Button.h"
#include "platform/components/Image.h"
#include "platform/components/Label.h"
#include "platform/components/ListBox.h"
#include "windows/ReviewRows.h"
#include "windows/ReviewWindow.h"
#include "windows/Unit2.h"
#include "history/LearnerHistory.h"
#include "wordlib/DealtPositions.h"
#include "wordlib/GameFiles.h"
#include "wordlib/GlyphCode.h"
#include "wordlib/StressMarks.h"
#include "wordlib/WordListContents.h"

#include <QAccessible>
#include <QTest>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

DealtEntryOutcome Entry(const char* word, std::int32_t reveals, std::vector<std::string> pickedWith, bool found,
                        bool played = true)
{
    DealtEntryOutcome entry;
    entry.Word = word;
    entry.Meaning = std::string("m-") + word;
    entry.Reveals = reveals;
    entry.PickedWith = std::move(pickedWith);
    entry.Found = found;
    entry.Played = played;
    return entry;
}

// A row for every entry with a wrong partner, a second look before it was found, or no finding
// once it was played; each partner named once, in the order first picked.
TEST(ReviewRows, SayWhatWentWrong)
{
    GameRecord game;
    game.Entries = {
        Entry("first", 2, {}, true),
        Entry("twice", 2, {"milk", "water", "milk"}, true),
        Entry("three", 3, {"a", "b", "c"}, true),
        Entry("again", 4, {}, true),
        Entry("lost", 1, {}, false),
        Entry("studied", 0, {}, false, false),
        Entry("both", 1, {"x"}, false),
    };
    const struct {
        const char* Word;
        const char* What;
    } expected[] = {
        {"twice", "picked with 'milk' and 'water'"},
        {"three", "picked with 'a', 'b' and 'c'; found after 3 reveals"},
        {"again", "found after 4 reveals"},
        {"lost", "never found"},
        {"both", "picked with 'x'; never found"},
    };
    const std::vector<ReviewRow> rows = ReviewRowsOf(game);
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].Word, expected[i].Word);
        EXPECT_EQ(rows[i].Meaning, std::string("m-") + expected[i].Word);
        EXPECT_EQ(rows[i].WhatWentWrong, expected[i].What);
    }
    EXPECT_EQ(ReviewSummary(game, rows.size()), "4 pairs found; 5 to look at again:");

    GameRecord clean;
    clean.Entries = {Entry("first", 2, {}, true), Entry("studied", 0, {}, false, false)};
    EXPECT_TRUE(ReviewRowsOf(clean).empty());
    EXPECT_EQ(ReviewSummary(clean, 0), "No mistakes in this game: 1 pair found.");
    EXPECT_EQ(ReviewSummary(GameRecord{}, 0), "No game has ended yet.");
}

class ReviewWindow : public GameDriver {
protected:
    int LeftSlotOf(int entry) const { return PartnerOf(8 + entry); }

    QImage SlotPicture(int slot) const
    {
        const TRect r = game->ButtonRects[static_cast<std::size_t>(slot)];
        return game->Butts->Canvas().Picture().copy(r.Left, r.Top, r.Width(), r.Height());
    }

    // A miss of entries 0 and 1, entry 2 found, then the time runs out; returns the face the
    // board showed for entry 0's word.
    QImage LoseATimedGame()
    {
        StartGame();
        BeginPlay(2);
        ClickSlot(LeftSlotOf(0));
        const QImage face = SlotPicture(LeftSlotOf(0));
        ClickSlot(8 + 1);
        Tick(DisplayTicks());
        ClickSlot(LeftSlotOf(2));
        ClickSlot(8 + 2);
        Tick(DisplayTicks());
        LastTimeStepNext();
        Tick();
        return face;
    }

    QRect RowRect(int row) const { return Review->Rows->visualItemRect(Review->Rows->item(row)); }
};

// At the end of a timed game the Scores window's Review button lists the pairs missed, each word
// drawn as the board drew it; a click or Space on a row says its word.
TEST_F(ReviewWindow, ListsTheLostGamesPairsAndSaysTheirWords)
{
    game->show();
    const QImage boardFace = LoseATimedGame();
    ASSERT_TRUE(GameOver->Visible());
    const GameRecord& lost = game->LastGame;

    GameOver->ReviewButton->click();
    EXPECT_FALSE(GameOver->Visible());
    ASSERT_TRUE(Review->Visible());
    EXPECT_TRUE(game->Paused);
    TListBox* rows = Review->Rows;
    ASSERT_EQ(rows->RowCount(), 7);
    EXPECT_EQ(Review->Summary->Caption(), "1 pair found; 7 to look at again:");
    const std::string word0 = DecodeGlyphs(lost.Entries[0].Word);
    const std::string word1 = DecodeGlyphs(lost.Entries[1].Word);
    const std::string meaning1 = DecodeGlyphs(lost.Entries[1].Meaning);
    EXPECT_EQ(rows->RowText(0), DecodeGlyphs(lost.Entries[0].Meaning) + "\npicked with '" + meaning1 + "'; never found");
    EXPECT_EQ(rows->RowReadAs(1),
              WithoutStressMarks(word1 + ", " + meaning1 + ": picked with '" + word0 + "'; never found"));
    EXPECT_EQ(rows->RowText(2), DecodeGlyphs(lost.Entries[3].Meaning) + "\nnever found");
    EXPECT_EQ(rows->RowPicture(0).convertToFormat(QImage::Format_RGB32), boardFace.convertToFormat(QImage::Format_RGB32));

    // A screen reader finds a list whose rows it reads whole, the word included.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(rows);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), 7);
    EXPECT_EQ(list->child(1)->text(QAccessible::Name).toStdString(), rows->RowReadAs(1));

    recorder->Spoken.clear();
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, RowRect(1).center());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Review));
    EXPECT_EQ(recorder->Spoken, std::vector<std::string>{word1});
    rows->setCurrentRow(0);
    QTest::keyClick(rows, Qt::Key_Space);
    EXPECT_EQ(recorder->Spoken, (std::vector<std::string>{word1, word0}));

    QTest::keyClick(rows, Qt::Key_Escape);
    EXPECT_FALSE(Review->Visible());
    EXPECT_FALSE(game->Paused);
    EXPECT_FALSE(game->Running);
}

// A screen reader reads a row's words unmarked, as the board names them; Space gives the row's
// word to the game's voice with its mark.
TEST_F(ReviewWindow, AScreenReaderReadsTheRowsWordsUnmarked)
{
    game->show();
    const auto glyphs = [](const char* utf8) { return EncodeGlyphs(utf8).Bytes; };
    DealtEntryOutcome missed;
    missed.Word = glyphs("ко́шка");
    missed.Meaning = glyphs("cat");
    missed.Reveals = 1;
    missed.PickedWith = {glyphs("соба́ка")};
    missed.Played = true;
    game->LastGame.Entries = {missed};
    QTest::keyClick(game, Qt::Key_R);
    ASSERT_TRUE(Review->Visible());
    ASSERT_EQ(Review->Rows->RowCount(), 1);
    EXPECT_EQ(Review->Rows->RowReadAs(0), "кошка, cat: picked with 'собака'; never found");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Review->Rows)->child(0)->text(QAccessible::Name).toStdString(),
              Review->Rows->RowReadAs(0));
    recorder->Spoken.clear();
    Review->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Review));
    Review->Rows->setCurrentRow(0);
    QTest::keyClick(Review->Rows, Qt::Key_Space);
    EXPECT_EQ(recorder->Spoken, std::vector<std::string>{"ко́шка"});
    Review->Ok->click();
}

// R shows the last game's review at any time; during the next game it pauses that game until the
// review closes.
TEST_F(ReviewWindow, TheRKeyOpensTheLastReviewAtAnyTime)
{
    game->show();
    LoseATimedGame();
    GameOver->Button1->click();
    StartGame();
    BeginPlay();
    QTest::keyClick(game, Qt::Key_R);
    ASSERT_TRUE(Review->Visible());
    EXPECT_EQ(Review->Rows->RowCount(), 7);
    EXPECT_TRUE(game->Paused);
    const GameSnapshot paused = GameSnapshot::Of(*game);
    Tick(100);
    EXPECT_EQ(GameSnapshot::Of(*game), paused);
    Review->Ok->click();
    EXPECT_FALSE(game->Paused);
    EXPECT_TRUE(game->Running);
}

// Finish opens the review of the untimed game; a level cleared without a slip and a level only
// studied leave nothing to review.
TEST_F(ReviewWindow, FinishReviewsTheUntimedGame)
{
    game->show();
    ChooseUntimedPlay(true);
    StartGame();
    BeginPlay();
    ClearTheRestOfTheLevel();
    ASSERT_EQ(game->Level, 2);
    QTest::keyClick(game, Qt::Key_F);
    ASSERT_TRUE(Review->Visible());
    EXPECT_EQ(Review->Summary->Caption(), "No mistakes in this game: 8 pairs found.");
    EXPECT_EQ(Review->Rows->RowCount(), 0);
    EXPECT_FALSE(Review->Rows->isVisible());
    EXPECT_FALSE(GameOver->Visible());
}

}

// Between games the review offers to practise the trouble words, the lost game's misses among
// them; they go where the next level deals likeliest.
TEST_F(ReviewWindow, PractisesTheTroubleWordsBetweenGames)
{
    LoseATimedGame();
    const std::string missed = DecodeGlyphs(game->LastGame.Entries[0].Word);
    game->ShowReview();
    ASSERT_TRUE(Review->Practise->isEnabled());
    Review->Practise->click();
    ASSERT_EQ(recorder->Messages.size(), 1u);
    EXPECT_NE(recorder->Messages[0].find("placed where the next levels are likeliest"), std::string::npos)
        << recorder->Messages[0];
    const std::vector<TroubleWord> trouble = LearnerHistory(HistoryFile, LearnerHistory::Access::Read).TroubleWords(10);
    ASSERT_FALSE(trouble.empty());
    EXPECT_TRUE(std::any_of(trouble.begin(), trouble.end(), [&](const TroubleWord& t) { return t.Word == missed; }));
    std::string fault;
    const std::optional<WordListContents> working = ReadWordListContents(WorkingList, fault);
    ASSERT_TRUE(working) << fault;
    // The likeliest places hold the trouble words; one that stood on one of them already stays there.
    std::vector<std::string> placed;
    std::vector<std::string> wanted;
    for (std::size_t i = 0; i < trouble.size(); ++i) {
        placed.push_back(DecodeGlyphs(working->Entries[PositionsByChanceOfDeal()[i]].Glyphs.Word));
        wanted.push_back(trouble[i].Word);
    }
    std::sort(placed.begin(), placed.end());
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(placed, wanted);
    Review->Hide();

    StartGame();
    game->ShowReview();
    EXPECT_FALSE(Review->Practise->isEnabled()) << "not while a game runs";
}
