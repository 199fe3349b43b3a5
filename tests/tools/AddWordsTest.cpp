#include "../words/WordListFixture.h"
#include "WordsToolRun.h"
#include "platform/system/FolderLock.h"
#include "platform/system/Random.h"
#include "platform/system/RunTime.h"
#include "support/FileSizeLimit.h"
#include "support/GameTest.h"
#include "tools/words/WordsCommands.h"
#include "tools/words/WordsTool.h"
#include "windows/ScoreLog.h"
#include "wordlib/AddWords.h"
#include "wordlib/Dealing.h"
#include "wordlib/DealtPositions.h"
#include "wordlib/GlyphCode.h"
#include "wordlib/ShowingForecast.h"
#include "wordlib/WordListFile.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <array>
#include <filesystem>
#include <functional>
#include <numeric>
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

// The first dealt positions in the order --now fills them.
std::vector<std::size_t> PlacesFilled(std::size_t count)
{
    const auto& order = PositionsByChanceOfDeal();
    return {order.begin(), order.begin() + static_cast<long>(std::min(count, order.size()))};
}

// The working list after --now: the new entries in the dealt positions, in the order they are filled.
std::vector<Entry> WorkingAfterNow(const std::vector<Entry>& fresh)
{
    std::vector<Entry> after = Working;
    const std::vector<std::size_t> places = PlacesFilled(fresh.size());
    for (std::size_t i = 0; i < places.size(); ++i)
        after[places[i]] = fresh[i];
    return after;
}

// The entries that made room, in position order.
std::vector<Entry> MadeRoom(std::size_t count)
{
    std::vector<std::size_t> places = PlacesFilled(count);
    std::sort(places.begin(), places.end());
    std::vector<Entry> moved;
    for (const std::size_t place : places)
        moved.push_back(Working[place]);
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
     {"3 entries go into play from the next level.", "The 3 entries they took the place of moved to the end of the new words"}},
    {"NowExactlyFortySix",
     true,
     FortySix,
     true,
     [] { return WorkingAfterNow(FortySix); },
     [] { return Concat(Supply, MadeRoom(46)); },
     {"46 entries go into play from the next level."}},
    {"NowMoreThanFortySix",
     true,
     Fifty,
     true,
     [] { return WorkingAfterNow(Fifty); },
     [] { return Concat(Concat(Slice(Fifty, 46, 50), Supply), MadeRoom(46)); },
     {"50 entries go into play from the next level.", "Of these, 4 entries wait at the front of the new words"}},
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

// An entry already in the working list, or earlier in the word file, is skipped and named; one
// waiting in the supply is brought forward, with its seen-count there; a refused entry is listed
// with its line; the others are still added.
TEST_F(AddingWords, AddSkipsEntriesAlreadyPresentAndListsRefusedOnes)
{
    WriteGameFiles();
    WriteFile(WordFile, "w3\tm3\nw3\tother meaning\ns1\tm1\nsw1\tsm1\nnew\tnew 中\nw3\tother meaning\n");
    const ToolRun run = Add({"--now"});
    ASSERT_EQ(run.Status, ExitPassed) << run.Err;
    for (const char* part :
         {"holds 6 entries: 2 new, 1 waiting in the new words, 2 already present, 1 refused",
          "skipped as already present: line 1: w3 - m3", "brought forward: line 4: sw1 - sm1",
          "skipped as already present: line 6: w3 - other meaning", "refused: line 5",
          "3 entries go into play from the next level: 2 new and 1 brought forward from the new words."})
        EXPECT_TRUE(Holds(run.Out, part));
    const WordListContent working = LoadWordList(WorkingList);
    EXPECT_EQ(working.Entries, WorkingAfterNow({{"w3", "other meaning", "0"}, {"s1", "m1", "0"}, Supply[1]}));
    EXPECT_EQ(LoadWordList(NewWordsList).Entries, Concat({Supply[0]}, MadeRoom(3)));
}

// Entries that wait in the supply already: add leaves them there and says how to bring them
// forward; add --now brings them into play, as new ones are placed, and the supply keeps the rest.
TEST_F(AddingWords, NowBringsWaitingEntriesForward)
{
    std::vector<Entry> supply = NumberedEntries(5, "s", "3");
    WriteWordList(WordListLines(Working), WorkingList);
    WriteWordList(WordListLines(supply), NewWordsList);
    WriteFile(WordFile, WordFileText({supply[3], supply[1]}));
    const std::string workingBefore = ReadFile(WorkingList);
    const std::string supplyBefore = ReadFile(NewWordsList);

    const ToolRun later = Add({});
    ASSERT_EQ(later.Status, ExitPassed) << later.Err;
    EXPECT_TRUE(Holds(later.Out, "holds 2 entries: 0 new, 2 waiting in the new words"));
    EXPECT_TRUE(Holds(later.Out, "--now brings the 2 entries waiting in the new words forward"));
    EXPECT_TRUE(Holds(later.Out, "No entry added."));
    EXPECT_EQ(ReadFile(WorkingList), workingBefore);
    EXPECT_EQ(ReadFile(NewWordsList), supplyBefore);

    const ToolRun now = Add({"--now"});
    ASSERT_EQ(now.Status, ExitPassed) << now.Err;
    EXPECT_TRUE(Holds(now.Out, "2 entries go into play from the next level, brought forward from the new words."));
    const WordListContent working = LoadWordList(WorkingList);
    EXPECT_TRUE(working.PassesTests);
    EXPECT_EQ(working.Entries, WorkingAfterNow({supply[3], supply[1]}));
    const WordListContent supplyAfter = LoadWordList(NewWordsList);
    EXPECT_TRUE(supplyAfter.PassesTests);
    EXPECT_EQ(supplyAfter.Entries, Concat({supply[0], supply[2], supply[4]}, MadeRoom(2)));
}

// An entry is already present when the game would show it alike: a list made by another program
// may carry blanks around a text or a stress mark on ё, which the importer leaves out.
TEST_F(AddingWords, AddComparesEntriesAsTheGameShowsThem)
{
    const std::string stressedYo = EncodeGlyphs("ё\u0301ж").Bytes;
    ASSERT_NE(stressedYo, EncodeGlyphs("ёж").Bytes) << "the glyph code has a stressed ё of its own";
    std::vector<Entry> supply = Supply;
    supply.push_back({EncodeGlyphs("дом").Bytes + " ", " house", "3"});
    supply.push_back({stressedYo, "hedgehog", "0"});
    WriteWordList(WordListLines(Working), WorkingList);
    WriteWordList(WordListLines(supply), NewWordsList);
    WriteFile(WordFile, "дом\thouse\nё\u0301ж\thedgehog\nкот\tcat\n");

    const ToolRun run = Add({});
    ASSERT_EQ(run.Status, ExitPassed) << run.Err;
    EXPECT_TRUE(Holds(run.Out, "holds 3 entries: 1 new, 2 waiting in the new words, 0 already present, 0 refused"));
    EXPECT_EQ(LoadWordList(NewWordsList).Entries, Concat(supply, {{EncodeGlyphs("кот").Bytes, "cat", "0"}}));
}

// A word file with nothing the game can take is refused with status 1, as import refuses it, and
// nothing is written, not even the game's missing files; one whose entries the game has already
// writes nothing either, but is no failure.
TEST_F(AddingWords, AddWithNothingToAddWritesNothing)
{
    const struct {
        const char* Name;
        bool GameFilesExist;
        const char* Text;
        int Status;
        const char* Part;
    } cases[] = {
        {"EveryEntryRefused", true, "кот\tcat 中\nсок\n", ExitFailed, "Nothing added: no entry of it can be used"},
        {"EveryEntryRefusedInAnEmptyDirectory", false, "кот\tcat 中\n", ExitFailed, "refused: line 1"},
        {"NoEntryAtAll", true, "\n\n", ExitFailed, "Nothing added: the file holds no entry"},
        {"EveryEntryAlreadyPresent", true, "w1\tm1\nw2\tm2\n", ExitPassed, "No entry added."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const char* name : {WorkingList, NewWordsList, ScoreLogName})
            std::filesystem::remove(name);
        if (c.GameFilesExist) {
            WriteGameFiles();
            WriteFile(ScoreLogName, "");
        }
        WriteFile(WordFile, c.Text);
        const auto before = std::filesystem::directory_iterator(".");
        std::set<std::string> namesBefore;
        for (const auto& file : before)
            namesBefore.insert(file.path().filename().string());
        const std::string working = c.GameFilesExist ? ReadFile(WorkingList) : "";
        const std::string supply = c.GameFilesExist ? ReadFile(NewWordsList) : "";

        for (const bool now : {false, true}) {
            const ToolRun run = Add(now ? std::vector<std::string> {"--now"} : std::vector<std::string> {});
            EXPECT_EQ(run.Status, c.Status) << run.Out << run.Err;
            EXPECT_TRUE(Holds(run.Out + run.Err, c.Part));
        }
        std::set<std::string> namesAfter;
        for (const auto& file : std::filesystem::directory_iterator("."))
            namesAfter.insert(file.path().filename().string());
        EXPECT_EQ(namesAfter, namesBefore);
        if (c.GameFilesExist) {
            EXPECT_EQ(ReadFile(WorkingList), working);
            EXPECT_EQ(ReadFile(NewWordsList), supply);
        }
    }
}

// While a game holds its lock on the folder, add, and import or export into one of the game's word
// lists there, by its name or by a link to it, refuse with status 1 and write nothing; import
// elsewhere is not held up. Once the game has let go of the lock, add goes ahead.
TEST_F(AddingWords, ToolRefusesBesideARunningGame)
{
    WriteGameFiles();
    WriteFile(WordFile, "кот\tcat\n");
    const std::string working = ReadFile(WorkingList);
    const std::string supply = ReadFile(NewWordsList);
    const std::string running
        = "Quillmere is running in this folder: close it first, or drop the file on its window.\n";
    std::filesystem::create_symlink(NewWordsList, "link.txt");
    std::filesystem::create_directory("elsewhere");
    std::filesystem::create_symlink(std::string("../") + WorkingList, "elsewhere/list.txt");
    {
        const TFolderLock game(GameLockName);
        ASSERT_FALSE(game.HeldElsewhere());
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string> {"add", WordFile, "--dir", "."},
              std::vector<std::string> {"add", WordFile, "--dir", ".", "--now"},
              std::vector<std::string> {"import", WordFile, "-o", NewWordsList, "--append"},
              std::vector<std::string> {"import", WordFile, "-o", std::string("./") + WorkingList},
              std::vector<std::string> {"import", WordFile, "-o", "link.txt"},
              std::vector<std::string> {"import", WordFile, "-o", "elsewhere/list.txt"},
              std::vector<std::string> {"export", NewWordsList, "-o", WorkingList},
              std::vector<std::string> {"export", NewWordsList, "-o", "elsewhere/list.txt"},
              std::vector<std::string> {"export", NewWordsList, "-o", ScoreLogName}}) {
            SCOPED_TRACE(arguments[0] + " " + arguments.back());
            const ToolRun run = Tool(arguments);
            EXPECT_EQ(run.Status, ExitFailed);
            EXPECT_EQ(run.Err, running);
            EXPECT_EQ(run.Out, "");
        }
        EXPECT_EQ(ReadFile(WorkingList), working);
        EXPECT_EQ(ReadFile(NewWordsList), supply);
        EXPECT_EQ(Tool({"import", WordFile, "-o", "my list.txt"}).Status, ExitPassed);
    }
    EXPECT_EQ(Add({}).Status, ExitPassed);
    EXPECT_FALSE(FileExists(GameLockName)) << "the tool let go of the lock";
}

// Every sentence about a count agrees with it, one or many, and a forecast is told in round
// figures.
TEST(DescribingAnAddition, AgreesWithEachCount)
{
    const struct {
        AddedWords Added;
        std::vector<std::string> Lines;
    } cases[] = {
        {{1, 0, 0, 1, 0, ShowingForecast {1, 1}},
         {"1 entry goes into play from the next level.", "The next level shows it with a chance of 91%.",
          "The 1 entry it took the place of moved to the end of the new words, and keeps how often it was shown."}},
        {{46, 4, 0, 46, 10, ShowingForecast {1, 12}},
         {"50 entries go into play from the next level: 40 new and 10 brought forward from the new words.",
          "The next level shows about 8 of them, and the last comes up in about 10 levels.",
          "The 46 entries they took the place of moved to the end of the new words, and keep how often they were "
          "shown.",
          "Of these, 4 entries wait at the front of the new words, next in line whenever a word has been shown more "
          "than 20 times."}},
        {{0, 0, 1, 0, 0, ShowingForecast {83, 83}},
         {"1 entry added to the end of the new words: it comes up in about 85 levels."}},
        {{0, 0, 30, 0, 0, ShowingForecast {83, 137}},
         {"30 entries added to the end of the new words: the first comes up in about 85 levels, the last in about "
          "140 levels."}},
        {{0, 0, 2, 0, 0, ShowingForecast {4000, ShowingForecast::Horizon + 1}},
         {"2 entries added to the end of the new words: the first comes up in about 4000 levels, the last not "
          "within 5000 levels."}},
        {{}, {"No entry added."}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DescribeAdded(c.Added), c.Lines);
}

// --now fills the dealt positions in the order of their chance of being dealt at the next level
// start. The chances are counted here by shuffling a list through each of the 4^5 equally likely
// walks of a level: no place filled later is likelier than one filled earlier.
TEST(PlayNowPlaces, FollowTheChanceOfBeingDealtNext)
{
    std::array<int, LeastWorkingEntries> walksDealing {};
    const TStringList numbered = WordListLines(NumberedEntries(LeastWorkingEntries));
    for (int walk = 0; walk < 1024; ++walk) {
        std::vector<std::int32_t> draws;
        for (int pass = 0, rest = walk; pass < ShufflePasses; ++pass, rest /= 4)
            draws.push_back(rest % 4);
        FeedRandom(draws);
        TStringList list = numbered;
        ShuffleEntries(list);
        for (int row = 0; row < RowsDealt; ++row)
            ++walksDealing[static_cast<std::size_t>(std::stoi(list.Strings(EntryLine(row)).substr(1)))];
    }
    ASSERT_EQ(std::accumulate(walksDealing.begin(), walksDealing.end(), 0), 1024 * RowsDealt);
    EXPECT_EQ(walksDealing[0], 0) << "the entry at position 0 always moves to 48";

    const auto& order = PositionsByChanceOfDeal();
    std::set<std::size_t> dealt;
    for (std::size_t position = 0; position < LeastWorkingEntries; ++position) {
        if (position < 45 || position == 48)
            dealt.insert(position);
    }
    EXPECT_EQ(std::set<std::size_t>(order.begin(), order.end()), dealt);
    for (std::size_t i = 1; i < order.size(); ++i)
        EXPECT_GE(walksDealing[order[i - 1]], walksDealing[order[i]]) << "place " << i << ": position " << order[i];

    double expected = 0;
    for (std::size_t count = 1; count <= order.size(); ++count) {
        expected += walksDealing[order[count - 1]] / 1024.0;
        EXPECT_DOUBLE_EQ(MeanDealtFromLikeliest(count), expected) << count << " entries";
    }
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

class AddedNow : public GameTest {
protected:
    // Deals a level as the game does, its five steps drawn from the generator.
    void DealLevel(std::mt19937& draws)
    {
        std::vector<std::int32_t> steps;
        for (int pass = 0; pass < ShufflePasses; ++pass)
            steps.push_back(static_cast<std::int32_t>(draws() >> 1));
        FeedRandom(steps);
        game->DealWords();
    }
};

// Eight words added with --now to the demo list are dealt at the next level start as often as the
// chances of their places say: the mean over many seeds lies within a tolerance of the exact
// expectation, counted from the chances of all 4^5 walks.
TEST_F(AddedNow, EightWordsAreDealtAtTheNextLevelAsExpected)
{
    WriteFile(WordFile, WordFileText(NumberedEntries(8, "n")));
    ASSERT_EQ(Add({"--now"}).Status, ExitPassed);
    const std::string working = ReadFile(WorkingList);
    const std::string supply = ReadFile(NewWordsList);

    constexpr int Seeds = 250;
    int dealt = 0;
    for (int seed = 0; seed < Seeds; ++seed) {
        WriteFile(WorkingList, working);
        WriteFile(NewWordsList, supply);
        std::mt19937 draws(static_cast<std::mt19937::result_type>(seed));
        DealLevel(draws);
        for (int row = 0; row < RowsDealt; ++row)
            dealt += game->Words.Cells(0, row).starts_with("nw") ? 1 : 0;
    }
    const double mean = static_cast<double>(dealt) / Seeds;
    RecordProperty("MeanDealt", std::to_string(mean));
    // One level's count varies by about 1, so the mean of 250 by about 0.06.
    EXPECT_NEAR(mean, MeanDealtFromLikeliest(8), 0.25);
}

// Roughly when words added to the end of the new words come up is told from the game's own dealing:
// here the working list is worn out, so each level retires the entries it deals and takes the next
// ones of the supply. The game's real dealing, run from many seeds, shows the first and the last of
// the added words at levels whose medians lie close to the forecast.
TEST_F(AddedNow, ForecastOfNewWordsFollowsTheGamesDealing)
{
    WriteWordList(WordListLines(NumberedEntries(LeastWorkingEntries, "", "20")), WorkingList);
    WriteWordList(WordListLines(NumberedEntries(12, "s")), NewWordsList);
    WriteFile(WordFile, WordFileText(NumberedEntries(4, "n")));
    const auto forecast = ForecastAdding(WeighWordFile(ReadFile(WordFile), "."), AddPlacement::NewWords).Showing;
    ASSERT_TRUE(forecast);
    ASSERT_EQ(Add({}).Status, ExitPassed);
    const std::string working = ReadFile(WorkingList);
    const std::string supply = ReadFile(NewWordsList);

    std::vector<std::size_t> firsts;
    std::vector<std::size_t> lasts;
    for (int seed = 0; seed < 25; ++seed) {
        WriteFile(WorkingList, working);
        WriteFile(NewWordsList, supply);
        std::mt19937 draws(static_cast<std::mt19937::result_type>(seed));
        std::set<std::string> shown;
        for (std::size_t level = 1; shown.size() < 4 && level <= 100; ++level) {
            DealLevel(draws);
            for (int row = 0; row < RowsDealt; ++row) {
                const std::string word = game->Words.Cells(0, row);
                if (word.starts_with("nw") && shown.insert(word).second && shown.size() == 1)
                    firsts.push_back(level);
                if (shown.size() == 4 && lasts.size() < firsts.size())
                    lasts.push_back(level);
            }
        }
        ASSERT_EQ(lasts.size(), firsts.size()) << "seed " << seed << ": every added word comes up";
    }
    const auto median = [](std::vector<std::size_t> values) {
        std::sort(values.begin(), values.end());
        return static_cast<double>(values[values.size() / 2]);
    };
    RecordProperty("Forecast", std::to_string(forecast->First) + " to " + std::to_string(forecast->Last));
    EXPECT_NEAR(median(firsts), static_cast<double>(forecast->First), 1 + 0.2 * static_cast<double>(forecast->First));
    EXPECT_NEAR(median(lasts), static_cast<double>(forecast->Last), 1 + 0.2 * static_cast<double>(forecast->Last));
    EXPECT_GT(forecast->First, 1u) << "twelve entries wait ahead of them";
}

// A text with every run of blanks and line breaks made one blank, and the manual page's escaped
// hyphens plain, so that a phrase is found wherever the text wraps it.
std::string Flowed(const std::string& text)
{
    std::string flowed;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "\\-") == 0) {
            flowed += '-';
            ++i;
        } else if (std::isspace(static_cast<unsigned char>(text[i]))) {
            if (!flowed.empty() && flowed.back() != ' ')
                flowed += ' ';
        } else {
            flowed += text[i];
        }
    }
    return flowed;
}

std::string SourceFile(const std::string& path)
{
    return ReadFile(std::string(QUILLMERE_SOURCE_DIR "/") + path);
}

// Every text that tells the player how many of 8 words added with --now the next level shows
// quotes the figure computed from the chances of the places they take, rounded as DescribeAdded
// rounds it.
TEST(AddNowFigure, EveryTextQuotesTheComputedMean)
{
    char figure[16];
    std::snprintf(figure, sizeof figure, "%.1f", MeanDealtFromLikeliest(8));
    const std::string mean = figure;
    const struct {
        const char* Name;
        std::string Text;
        std::string Phrase;
    } texts[] = {
        // name                 text                                  phrase
        {"add --help", Tool({"add", "--help"}).Out, "of 8 new entries it shows " + mean + " on average"},
        {"README.md", SourceFile("README.md"), "of 8 words, " + mean + " on average"},
        {"assets/HelpText.txt", SourceFile("assets/HelpText.txt"), "(of 8 words, " + mean + " on average)"},
        {"packaging/quillmere-words.6", SourceFile("packaging/quillmere-words.6"),
         "of 8 new entries it shows " + mean + " on average"},
    };
    for (const auto& text : texts)
        EXPECT_TRUE(Holds(Flowed(text.Text), text.Phrase)) << text.Name;
}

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
        DealLevel(draws);
        for (int row = 0; row < RowsDealt; ++row)
            shown.insert(game->Words.Cells(0, row));
    }
    for (const Entry& entry : Slice(Fifty, 0, DealtPositionCount))
        EXPECT_EQ(shown.count(entry.Word), 1u) << entry.Word;
}

} // namespace
