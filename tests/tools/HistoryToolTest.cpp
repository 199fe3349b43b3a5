#include "../history/GameRecords.h"
#include "../words/WordListFixture.h"
#include "WordsToolRun.h"
#include "history/LearnerHistory.h"
#include "platform/system/FolderLock.h"
#include "support/FileSizeLimit.h"
#include "support/TempDirTest.h"
#include "tools/words/WordsCommands.h"
#include "wordlib/DealtPositions.h"
#include "wordlib/GameLock.h"
#include "wordlib/WordListFile.h"
#include "wordlib/WordListFormat.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <map>

namespace {

// The tool's days by the UTC calendar, whatever the machine's zone.
class HistoryTool : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override
    {
        unsetenv("TZ");
        tzset();
        TempDirTest::TearDown();
    }
};

// A showing of a numbered entry of the fixture lists, "<tag>w<i>" with "<tag>m<i>", missed or not.
DealtEntryOutcome Numbered(const std::string& tag, int i, bool missed)
{
    const std::string number = std::to_string(i);
    return missed ? Showing(tag + "w" + number, tag + "m" + number, 4, 0, true)
                  : FoundAtOnce(tag + "w" + number, tag + "m" + number);
}

} // namespace

// One line a day with its columns, then the trouble words; the same as tab-separated lines.
TEST_F(HistoryTool, HistoryPrintsDaysThenTroubleWords)
{
    {
        LearnerHistory history(HistoryFile);
        history.Record(Game(NoonOfDay(0), PlayMode::Timed, 1200, { Numbered("", 1, true), Numbered("", 2, false) }));
        history.Record(Game(NoonOfDay(0) + 60, PlayMode::Timed, 2401, { Numbered("", 1, true) }));
        history.Record(Game(NoonOfDay(2), PlayMode::Untimed, 300, { Numbered("", 3, false) }));
    }
    const ToolRun text = Tool({ "history", "--dir", "." });
    EXPECT_EQ(text.Status, ExitPassed) << text.Err;
    EXPECT_EQ(text.Out,
        "date        games  best timed  mean timed  untimed  words met\n"
        "2027-01-04      2        2401        1801        0          2\n"
        "2027-01-06      1           -           -        1          1\n"
        "\n"
        "Trouble words, the most missed lately first:\n"
        "  w1 - m1: missed 2 of its last 2 showings (100%)\n");

    const ToolRun tsv = Tool({ "history", "--dir", ".", "--tsv" });
    EXPECT_EQ(tsv.Status, ExitPassed) << tsv.Err;
    EXPECT_EQ(tsv.Out,
        "date\tgames\tbest timed score\tmean timed score\tuntimed games\twords met\n"
        "2027-01-04\t2\t2401\t1801\t0\t2\n"
        "2027-01-06\t1\t\t\t1\t1\n"
        "\n"
        "word\tmeaning\tshown\tmissed\tmiss rate\n"
        "w1\tm1\t2\t2\t1.00\n");
}

// The tool only reads: no history is made, and a damaged one is left where it is for the game.
TEST_F(HistoryTool, HistoryReadsWithoutWriting)
{
    const ToolRun none = Tool({ "history", "--dir", "." });
    EXPECT_EQ(none.Status, ExitPassed);
    EXPECT_TRUE(Holds(none.Out, "No game recorded yet"));
    EXPECT_FALSE(std::filesystem::exists(HistoryFile));

    WriteFile(HistoryFile, "not a database");
    for (const std::vector<std::string>& arguments : { std::vector<std::string> { "history", "--dir", "." },
             std::vector<std::string> { "trouble", "--dir", "." } }) {
        const ToolRun damaged = Tool(arguments);
        EXPECT_EQ(damaged.Status, ExitFileError) << arguments[0];
        EXPECT_TRUE(Holds(damaged.Err, HistoryFile));
    }
    EXPECT_EQ(ReadFile(HistoryFile), "not a database");
    EXPECT_EQ(Tool({ "trouble", "--count", "0" }).Status, ExitUsageError);
    EXPECT_EQ(Tool({ "history", "somefile" }).Status, ExitUsageError);
}

// trouble --now puts the trouble words, the most missed first, on the likeliest dealt positions:
// from the working list, from the new words with their seen-counts, or back from retirement unseen.
// What they displace fills the places they left, then the front of the new words.
TEST_F(HistoryTool, TroubleNowPlacesTroubleWordsWhereLevelsDealLikeliest)
{
    std::vector<Entry> working = NumberedEntries(52);
    for (std::size_t p = 0; p < working.size(); ++p)
        working[p].Seen = std::to_string(p);
    const std::vector<Entry> supply = NumberedEntries(2, "s", "7");
    const auto& likeliest = PositionsByChanceOfDeal();
    const std::size_t neverDealt = 47;
    ASSERT_FALSE(IsDealtPosition(neverDealt));
    const int alreadyLikeliest = static_cast<int>(likeliest[0]);
    {
        // Missed 4, 3, 2 and 1 times: retired "gone", never dealt w47, waiting sw1 and the entry
        // already where levels deal likeliest.
        LearnerHistory history(HistoryFile);
        for (int game = 0; game < 4; ++game)
            history.Record(Game(NoonOfDay(game), PlayMode::Timed, 0,
                { Showing("gone", "away", 3, 0, true), Numbered("", 47, game < 3), Numbered("s", 1, game < 2),
                    Numbered("", alreadyLikeliest, game < 1), Numbered("", 5, false) }));
    }
    const ToolRun list = Tool({ "trouble", "--dir", ".", "--count", "3" });
    EXPECT_EQ(list.Out,
        "  gone - away: missed 4 of its last 4 showings (100%)\n"
        "  w47 - m47: missed 3 of its last 4 showings (75%)\n"
        "  sw1 - sm1: missed 2 of its last 4 showings (50%)\n");

    // Without the game running; whatever write fails, no entry is lost.
    // Limits: the new words cannot be written; they can, the working list cannot; no limit.
    for (const rlim_t limit : { rlim_t { 0 }, rlim_t { 400 }, RLIM_INFINITY }) {
        SCOPED_TRACE(limit);
        WriteWordList(WordListLines(working), WorkingList);
        WriteWordList(WordListLines(supply), NewWordsList);
        ToolRun run {};
        {
            const FileSizeLimit sizes(limit);
            run = Tool({ "trouble", "--dir", ".", "--now" });
        }
        const WordListContent workingAfter = LoadWordList(WorkingList);
        const WordListContent supplyAfter = LoadWordList(NewWordsList);
        ASSERT_TRUE(workingAfter.PassesTests && supplyAfter.PassesTests);
        std::vector<Entry> all = workingAfter.Entries;
        all.insert(all.end(), supplyAfter.Entries.begin(), supplyAfter.Entries.end());
        const std::vector<Entry>* lists[] = { &working, &supply };
        for (const std::vector<Entry>* before : lists) {
            for (const Entry& entry : *before)
                EXPECT_NE(std::find(all.begin(), all.end(), entry), all.end()) << "lost " << entry.Word;
        }
        if (limit != RLIM_INFINITY) {
            EXPECT_EQ(run.Status, ExitFileError) << run.Out;
            continue;
        }
        ASSERT_EQ(run.Status, ExitPassed) << run.Err;

        std::vector<Entry> expectedWorking = working;
        expectedWorking[likeliest[1]] = { "gone", "away", "0" };
        expectedWorking[likeliest[2]] = working[neverDealt];
        expectedWorking[likeliest[3]] = supply[1];
        std::vector<std::size_t> displaced = { likeliest[1], likeliest[2], likeliest[3] };
        std::sort(displaced.begin(), displaced.end());
        expectedWorking[neverDealt] = working[displaced[0]];
        EXPECT_EQ(workingAfter.Entries, expectedWorking);
        EXPECT_EQ(
            supplyAfter.Entries, (std::vector<Entry> { working[displaced[1]], working[displaced[2]], supply[0] }));
        EXPECT_TRUE(Holds(run.Out, "4 entries placed"));
        EXPECT_TRUE(Holds(run.Out, "1 entry had retired"));
        EXPECT_TRUE(Holds(run.Out, "moved to the front of the new words"));
    }
}

// Beside a running game the word lists are the game's: trouble --now changes nothing.
TEST_F(HistoryTool, TroubleNowRefusesBesideARunningGame)
{
    {
        LearnerHistory history(HistoryFile);
        history.Record(Game(NoonOfDay(0), PlayMode::Timed, 0, { Numbered("", 1, true) }));
    }
    WriteWordList(WordListLines(NumberedEntries(52)), WorkingList);
    WriteWordList(WordListLines(NumberedEntries(2, "s")), NewWordsList);
    const std::string working = ReadFile(WorkingList);
    const TFolderLock game(GameLockName);
    const ToolRun run = Tool({ "trouble", "--dir", ".", "--now" });
    EXPECT_EQ(run.Status, ExitFailed);
    EXPECT_TRUE(Holds(run.Err, "Quillmere is running in this folder"));
    EXPECT_EQ(ReadFile(WorkingList), working);
}
