#include "../words/WordListFixture.h"
#include "WordsToolRun.h"
#include "platform/Random.h"
#include "platform/RunTime.h"
#include "support/FileSizeLimit.h"
#include "support/GameTest.h"
#include "tools/words/WordsCommands.h"
#include "tools/words/WordsTool.h"
#include "windows/ScoreLog.h"
#include "words/Dealing.h"
#include "words/DealtPositions.h"
#include "words/WordListFile.h"

#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr char WordFile[] = "mine.tsv";

ToolRun Add(const std::vector<std::string>& options)
{
    return Tool(Concat<std::string>({"add", WordFile, "--dir", "."}, options));
}

// The word file's text for the entries: "word<TAB>meaning" lines.
std::string WordFileText(const std::vector<Entry>& entries)
{
    std::string text;
    for (const Entry& entry : entries)
        text += entry.Word + "\t" + entry.Meaning + "\n";
    return text;
}

std::vector<Entry> Slice(const std::vector<Entry>& entries, std::size_t from, std::size_t to)
{
    return {entries.begin() + static_cast<long>(std::min(from, entries.size())),
            entries.begin() + static_cast<long>(std::min(to, entries.size()))};
}

// A working list of 52 entries whose seen-counts are their positions, and a supply of two.
const std::vector<Entry> Working = [] {
    std::vector<Entry> entries = NumberedEntries(52);
    for (std::size_t p = 0; p < entries.size(); ++p)
        entries[p].Seen = std::to_string(p);
    return entries;
}();
const std::vector<Entry> Supply = NumberedEntries(2, "s", "7");

void WriteGameFiles()
{
    WriteWordList(WordListLines(Working), WorkingList);
    WriteWordList(WordListLines(Supply), NewWordsList);
}

// The working list after --now: the new entries in the dealt positions 0..44 and 48, in order.
std::vector<Entry> WorkingAfterNow(const std::vector<Entry>& fresh)
{
    std::vector<Entry> after = Working;
    std::size_t next = 0;
    for (std::size_t p = 0; p < after.size() && next < fresh.size(); ++p) {
        if (p < 45 || p == 48)
            after[p] = fresh[next++];
    }
    return after;
}

// The entries that made room, in position order.
std::vector<Entry> MadeRoom(std::size_t count)
{
    std::vector<Entry> moved = Slice(Working, 0, std::min<std::size_t>(count, 45));
    if (count >= 46)
        moved.push_back(Working[48]);
    return moved;
}

struct AddCase {
    const char* Name;
    bool GameFilesExist;
    std::vector<Entry> Fresh;
    bool Now;
    // Expected entries of the two files; no WorkingAfter means a working list made from the demo list.
    std::function<std::vector<Entry>()> WorkingAfter;
    std::function<std::vector<Entry>()> SupplyAfter;
    std::vector<std::string> OutParts;
};
void PrintTo(const AddCase& c, std::ostream* out)
{
    *out << c.Name;
}

const std::vector<Entry> Three = NumberedEntries(3, "n");
const std::vector<Entry> FortySix = NumberedEntries(46, "n");
const std::vector<Entry> Fifty = NumberedEntries(50, "n");

const AddCase AddCases[] = {
    {"IntoEmptyDirectoryCreatesTheGameFiles",
     false,
     Three,
     false,
     nullptr,
     [] { return Three; },
     {"3 entries added to the end of the new words"}},
    {"ToTheEndOfTheSupply",
     true,
     Three,
     false,
     [] { return Working; },
     [] { return Concat(Supply, Three); },
     {"3 entries added to the end of the new words"}},
    {"NowFewerThanFortySix",
     true,
     Three,
     true,
     [] { return WorkingAfterNow(Three); },
     [] { return Concat(Supply, MadeRoom(3)); },
     {"3 entries added to the working list", "The 3 entries they took the place of moved to the end of the new words"}},
    {"NowExactlyFortySix",
     true,
     FortySix,
     true,
     [] { return WorkingAfterNow(FortySix); },
     [] { return Concat(Supply, MadeRoom(46)); },
     {"46 entries added to the working list"}},
    {"NowMoreThanFortySix",
     true,
     Fifty,
     true,
     [] { return WorkingAfterNow(Fifty); },
     [] { return Concat(Concat(Slice(Fifty, 46, 50), Supply), MadeRoom(46)); },
     {"46 entries added to the working list", "4 entries added to the front of the new words"}},
};

class AddingWords : public TempDirTest { };
class AddingAWordFile : public AddingWords, public testing::WithParamInterface<AddCase> { };

// The new entries land where the placement rule puts them; nothing of either list is lost, and
// the game takes both files.
TEST_P(AddingAWordFile, PlacesTheEntries)
{
    const AddCase& c = GetParam();
    if (c.GameFilesExist)
        WriteGameFiles();
    WriteFile(WordFile, WordFileText(c.Fresh));

    const ToolRun run = Add(c.Now ? std::vector<std::string> {"--now"} : std::vector<std::string> {});
    ASSERT_EQ(run.Status, ExitPassed) << run.Err;
    for (const std::string& part : c.OutParts)
        EXPECT_TRUE(Holds(run.Out, part));

    const WordListContent working = LoadWordList(WorkingList);
    const WordListContent supply = LoadWordList(NewWordsList);
    EXPECT_TRUE(working.PassesTests);
    EXPECT_TRUE(supply.PassesTests);
    if (c.WorkingAfter)
        EXPECT_EQ(working.Entries, c.WorkingAfter());
    else
        EXPECT_EQ(working.Entries.size(), 50u) << "the working list is made from the demo list";
    EXPECT_EQ(supply.Entries, c.SupplyAfter());
    EXPECT_TRUE(FileExists(ScoreLogName));
    if (c.Now) {
        for (std::size_t p : {45u, 46u, 47u, 49u, 50u, 51u})
            EXPECT_EQ(working.Entries[p], Working[p]) << "position " << p;
    }
}

INSTANTIATE_TEST_SUITE_P(Placements, AddingAWordFile, testing::ValuesIn(AddCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// An entry already in either list, or earlier in the word file, is skipped and named; a refused
// entry is listed with its line; the others are still added.
TEST_F(AddingWords, AddSkipsEntriesAlreadyPresentAndListsRefusedOnes)
{
    WriteGameFiles();
    WriteFile(WordFile, "w3\tm3\nw3\tother meaning\ns1\tm1\nsw1\tsm1\nnew\tnew 中\nw3\tother meaning\n");
    const ToolRun run = Add({"--now"});
    ASSERT_EQ(run.Status, ExitPassed) << run.Err;
    for (const char* part :
         {"holds 6 entries: 2 new, 3 already present, 1 refused", "skipped as already present: line 1: w3 - m3",
          "skipped as already present: line 4: sw1 - sm1", "skipped as already present: line 6: w3 - other meaning",
          "refused: line 5", "2 entries added to the working list"})
        EXPECT_TRUE(Holds(run.Out, part));
    const WordListContent working = LoadWordList(WorkingList);
    EXPECT_EQ(Slice(working.Entries, 0, 3),
              (std::vector<Entry> {{"w3", "other meaning", "0"}, {"s1", "m1", "0"}, Working[2]}));
}

// A game list the game would refuse is left alone, and so is the other one.
TEST_F(AddingWords, AddRefusesGameFilesTheGameWouldRefuse)
{
    const struct {
        const char* Name;
        std::function<void()> Spoil;
        const char* ErrPart;
    } cases[] = {
        {"StaleCheckLine", [] { WriteFile(NewWordsList, ReadFile(NewWordsList) + "x\r\n"); },
         "check line does not fit"},
        {"ShortWorkingList", [] { WriteWordList(WordListLines(NumberedEntries(48)), WorkingList); },
         "the game deals a level only from 49"},
        {"HalfAnEntryInTheSupply",
         [] {
             TStringList lines = WordListLines(Supply);
             lines.Append("half");
             WriteWordList(lines, NewWordsList);
         },
         "not a whole entry"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteGameFiles();
        c.Spoil();
        const std::string working = ReadFile(WorkingList);
        const std::string supply = ReadFile(NewWordsList);
        WriteFile(WordFile, "new\tnew\n");
        const ToolRun run = Add({"--now"});
        EXPECT_EQ(run.Status, ExitFailed);
        EXPECT_TRUE(Holds(run.Err, c.ErrPart));
        EXPECT_EQ(ReadFile(WorkingList), working);
        EXPECT_EQ(ReadFile(NewWordsList), supply);
    }
}

// When either list cannot be written (here: past the file size limit), neither changes.
TEST_F(AddingWords, AddWritesBothListsOrNeither)
{
    const std::string longWord(20, 'i');
    const struct {
        const char* Name;
        std::vector<Entry> Fresh;
    } cases[] = {
        // The working list outgrows the limit; the supply would fit.
        {"WorkingListTooBig", NumberedEntries(46, longWord)},
        // The supply outgrows the limit; the working list would fit.
        {"SupplyTooBig", Concat(NumberedEntries(1, "n"), NumberedEntries(200, "x"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteGameFiles();
        WriteFile(WordFile, WordFileText(c.Fresh));
        const std::string working = ReadFile(WorkingList);
        const std::string supply = ReadFile(NewWordsList);

        ToolRun run {};
        {
            const FileSizeLimit limit(2000);
            run = Add({"--now"});
        }

        EXPECT_EQ(run.Status, ExitFileError) << run.Out;
        EXPECT_TRUE(Holds(run.Err, "Nothing added"));
        EXPECT_EQ(ReadFile(WorkingList), working);
        EXPECT_EQ(ReadFile(NewWordsList), supply);
    }
}

class AddedNow : public GameTest { };

// After add --now, thirty levels dealt by the game show every new entry that sits in a dealt
// position.
TEST_F(AddedNow, EveryNewEntryIsDealtWithinThirtyLevels)
{
    WriteGameFiles();
    WriteFile(WordFile, WordFileText(Fifty));
    ASSERT_EQ(Add({"--now"}).Status, ExitPassed);

    std::mt19937 draws(10);
    std::set<std::string> shown;
    for (int level = 0; level < 30; ++level) {
        std::vector<std::int32_t> steps;
        for (int pass = 0; pass < ShufflePasses; ++pass)
            steps.push_back(static_cast<std::int32_t>(draws() >> 1));
        FeedRandom(steps);
        game->DealWords();
        for (int row = 0; row < RowsDealt; ++row)
            shown.insert(game->Words.Cells(0, row));
    }
    for (const Entry& entry : Slice(Fifty, 0, DealtPositionCount))
        EXPECT_EQ(shown.count(entry.Word), 1u) << entry.Word;
}

} // namespace
