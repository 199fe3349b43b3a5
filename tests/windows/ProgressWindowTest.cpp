#include "windows/ProgressWindow.h"

#include "../history/GameRecords.h"
#include "../words/WordListFixture.h"
#include "history/LearnerHistory.h"
#include "platform/components/Button.h"
#include "platform/components/Label.h"
#include "platform/components/Panel.h"
#include "support/GameTest.h"
#include "windows/ProgressChart.h"
#include "windows/Unit2.h"
#include "wordlib/DealtPositions.h"
#include "wordlib/GameFiles.h"
#include "wordlib/GlyphCode.h"
#include "wordlib/StressMarks.h"

#include <QImage>

#include <cmath>
#include <cstdlib>
#include <ctime>

namespace {

// Today is Sunday 2027-01-10, the charts' last day; days on the UTC calendar.
class ProgressWindowTest : public GameTest {
protected:
    void SetUp() override
    {
        setenv("TZ", "UTC", 1);
        tzset();
        GameTest::SetUp();
        ProgressWindow->Clock = [] { return NoonOfDay(6); };
    }
    void TearDown() override
    {
        GameTest::TearDown();
        unsetenv("TZ");
        tzset();
    }

    static constexpr std::size_t Today = 27;

    void PressG()
    {
        TKey key = 'G';
        game->FormKeyDown(key, 0);
        key = 'G';
        game->FormKeyUp(key, 0);
    }
};

DealtEntryOutcome Missed(const Entry& entry)
{
    DealtEntryOutcome outcome;
    outcome.Word = entry.Word;
    outcome.Meaning = entry.Meaning;
    outcome.Level = 1;
    outcome.Reveals = 5;
    outcome.Found = true;
    outcome.Played = true;
    return outcome;
}

} // namespace

// A scripted week: its timed scores by day, the untimed day marked, and the chart in words.
TEST_F(ProgressWindowTest, ChartsTheLastWeeksByDay)
{
    {
        LearnerHistory history(HistoryFile);
        history.Record(Game(NoonOfDay(-3), PlayMode::Timed, 900, { FoundAtOnce("дом", "house") }));
        history.Record(Game(NoonOfDay(0), PlayMode::Timed, 1200, { FoundAtOnce("дом", "house") }));
        history.Record(Game(NoonOfDay(0) + 60, PlayMode::Timed, 2400, { Showing("кот", "cat", 3, 1, true) }));
        history.Record(Game(NoonOfDay(2), PlayMode::Untimed, 7000, { FoundAtOnce("лес", "forest") }));
    }
    PressG();
    ASSERT_TRUE(ProgressWindow->Visible());
    EXPECT_TRUE(game->PauseHolds > 0) << "the game stays paused while the window is open";

    const std::vector<ChartSeries>& scores = ProgressWindow->ScoresChart->Series();
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_EQ(scores[0].Values[Today - 6], 2400);
    EXPECT_EQ(scores[1].Values[Today - 6], 1800);
    EXPECT_EQ(scores[0].Values[Today - 9], 900);
    EXPECT_EQ(scores[0].Values[Today - 4], std::nullopt) << "an untimed score is no timed score";
    EXPECT_TRUE(ProgressWindow->ScoresChart->Marks()[Today - 4]);
    EXPECT_FALSE(ProgressWindow->ScoresChart->Marks()[Today - 6]);
    const std::string summary = "Best timed score this week 2,400, up from 900 last week; mean 1,800, up from 900. "
                                "1 untimed game this week.";
    EXPECT_EQ(ProgressWindow->ScoresSummary->Caption(), summary);
    EXPECT_EQ(ProgressWindow->ScoresChart->accessibleDescription().toStdString(), summary);
    EXPECT_EQ(ProgressWindow->WordsChart->Series()[0].Values[Today], 3) << "words met by today";

    // The best line is painted at its day, and nothing of it where no timed game was played.
    const QImage chart = ProgressWindow->ScoresChart->grab().toImage();
    const auto bestAt = [&chart, &scores](int x) {
        for (int y = 0; y < chart.height(); ++y)
            if (chart.pixelColor(x, y) == scores[0].Color)
                return true;
        return false;
    };
    EXPECT_TRUE(bestAt(ProgressWindow->ScoresChart->DayX(Today - 6)));
    EXPECT_FALSE(bestAt(ProgressWindow->ScoresChart->DayX(Today - 1)));

    ProgressWindow->Ok->click();
    EXPECT_FALSE(ProgressWindow->Visible());
    EXPECT_EQ(game->PauseHolds, 0);
}


// The scale's three lines are labelled with the whole numbers they stand at, each a different
// one, whatever the largest value: none at all, a single word met, a few, a score.
TEST(ProgressChartScale, LinesStandAtDistinctWholeNumbers)
{
    TProgressChart chart(nullptr);
    for (const double largest : { 0.0, 1.0, 2.0, 3.0, 5.0, 7.0, 12.0, 45.0, 12450.0 }) {
        SCOPED_TRACE(largest);
        chart.SetDays({ "2027-01-04", "2027-01-05" });
        chart.SetSeries({ { "best", Qt::yellow, { std::nullopt, largest } } });
        const double top = chart.Top();
        EXPECT_GE(top, largest);
        EXPECT_LE(top, std::max(2.0, 2.5 * largest)) << "the scale keeps the values legible";
        EXPECT_GT(top / 2, 0);
        EXPECT_EQ(top / 2, std::round(top / 2)) << "the middle line stands at a whole number";
    }
}

// Each trouble word is a button that says the word, its stress marked; a screen reader reads it
// unmarked, as on the board. Rows beyond them are hidden.
TEST_F(ProgressWindowTest, TroubleWordsAreSaidOnAClick)
{
    {
        LearnerHistory history(HistoryFile);
        history.Record(Game(NoonOfDay(5), PlayMode::Timed, 0,
            { Showing("ко́шка", "cat", 2, 1, true), Showing("дом", "house", 1, 0, false), FoundAtOnce("лес", "forest") }));
    }
    PressG();
    EXPECT_TRUE(ProgressWindow->TroubleButtons[0]->isVisibleTo(ProgressWindow));
    EXPECT_TRUE(ProgressWindow->TroubleButtons[1]->isVisibleTo(ProgressWindow));
    EXPECT_FALSE(ProgressWindow->TroubleButtons[2]->isVisibleTo(ProgressWindow)) << "лес is no trouble word";
    const std::string caption = ProgressWindow->TroubleButtons[1]->text().toStdString();
    EXPECT_EQ(caption.find("ко́шка - cat: missed 1 of its last 1 showing (100%)"), 0u) << caption;
    EXPECT_EQ(ProgressWindow->TroubleButtons[1]->accessibleName().toStdString(), WithoutStressMarks(caption));
    EXPECT_EQ(ProgressWindow->TroubleButtons[1]->accessibleName().toStdString().find("кошка - cat"), 0u);
    ProgressWindow->TroubleButtons[1]->click();
    EXPECT_EQ(recorder->Spoken, std::vector<std::string> { "ко́шка" });
}

// Between games the trouble words go where the next level deals likeliest, the most missed first;
// during a game the button waits.
TEST_F(ProgressWindowTest, PractiseTroubleWordsBetweenGames)
{
    const std::vector<Entry> before = LoadWordList(WorkingList).Entries;
    ASSERT_GE(before.size(), 49u);
    {
        LearnerHistory history(HistoryFile);
        history.Record(
            Game(NoonOfDay(4), PlayMode::Timed, 0, { Missed(before[47]), Missed(before[47]), Missed(before[30]) }));
    }
    game->NewGame();
    PressG();
    EXPECT_FALSE(ProgressWindow->Practise->isEnabled()) << "not while a game runs";
    ProgressWindow->Hide();
    game->Running = false;
    PressG();
    ASSERT_TRUE(ProgressWindow->Practise->isEnabled());
    const std::vector<Entry> dealtBefore = LoadWordList(WorkingList).Entries;
    ProgressWindow->Practise->click();

    const std::vector<Entry> after = LoadWordList(WorkingList).Entries;
    const auto& likeliest = PositionsByChanceOfDeal();
    EXPECT_EQ(after[likeliest[0]].Word, before[47].Word);
    EXPECT_EQ(after[likeliest[1]].Word, before[30].Word);
    ASSERT_EQ(recorder->Messages.size(), 1u);
    EXPECT_NE(recorder->Messages[0].find("2 entries placed"), std::string::npos) << recorder->Messages[0];
}

// A damaged history is said so in the window and left where it is for the game to set aside.
TEST_F(ProgressWindowTest, DamagedHistoryIsToldAndLeftAlone)
{
    WriteFile(HistoryFile, "not a database");
    PressG();
    EXPECT_NE(ProgressWindow->ScoresSummary->Caption().find(HistoryFile), std::string::npos)
        << ProgressWindow->ScoresSummary->Caption();
    EXPECT_FALSE(ProgressWindow->TroubleButtons[0]->isVisibleTo(ProgressWindow));
    EXPECT_FALSE(ProgressWindow->Practise->isEnabled());
    EXPECT_EQ(ReadFile(HistoryFile), "not a database");
}

// The Scores window's Progress button opens it; the Scores window closing meanwhile resumes nothing.
TEST_F(ProgressWindowTest, OpensFromTheScoresWindow)
{
    game->NewGame();
    game->ScoresMouseUp(nullptr, TMouseButton::mbLeft, 0, 0, 0);
    ASSERT_TRUE(GameOver->Visible());
    GameOver->Progress->click();
    EXPECT_TRUE(ProgressWindow->Visible());
    GameOver->Hide();
    EXPECT_TRUE(game->Paused) << "the Progress window holds the pause";
    ProgressWindow->Hide();
    EXPECT_FALSE(game->Paused);
}
