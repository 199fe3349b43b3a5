#include "WordListFixture.h"

#include "platform/components/Application.h"
#include "platform/system/Random.h"
#include "support/GameTest.h"
#include "windows/Unit5.h"
#include "wordlib/Dealing.h"
#include "wordlib/WordListFile.h"

#include <QCoreApplication>
#include <QEvent>

#include <array>
#include <filesystem>
#include <functional>
#include <set>
#include <utility>

namespace {

// With every step 4, the walks visit only multiples of 4: of the dealt positions, 1, 2, 3, 5, 6
// and 7 keep their entries, 0 receives the entry from 20 and 4 the one from 24, and position 48
// receives the entry from 0.
const std::vector<std::int32_t> StepsOfFour = {3, 3, 3, 3, 3};
constexpr std::array<int, 8> DealtUnderStepsOfFour = {20, 1, 2, 3, 24, 5, 6, 7};

class DealWords : public GameTest {
protected:
    void WriteWorking(const std::vector<Entry>& entries) { WriteWordList(WordListLines(entries), WorkingList); }
    void WriteSupply(const std::vector<Entry>& entries) { WriteWordList(WordListLines(entries), NewWordsList); }

    // Fills the pair table with markers, to see whether a dealing changed it.
    void MarkPairTable()
    {
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 4; ++col)
                game->Words.SetCells(col, row, "old");
    }
    bool PairTableMarked() const
    {
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 4; ++col)
                if (game->Words.Cells(col, row) != "old")
                    return false;
        return true;
    }

    void Deal(const std::vector<std::int32_t>& draws = StepsOfFour)
    {
        FeedRandom(draws);
        game->DealWords();
    }
};

// The eight rows take the entries at positions 0..7 after the shuffle, with keys "0".."7"; their
// seen-counts rise by one in the file, and no other entry changes but by the shuffle.
TEST_F(DealWords, DealsTheFirstEightEntriesAfterTheShuffle)
{
    const std::vector<Entry> before = NumberedEntries(52);
    WriteWorking(before);
    const std::string supply = ReadFile(NewWordsList);
    Deal();

    EXPECT_EQ(RandomDraws(), 5);
    const WordListContent after = LoadWordList(WorkingList);
    EXPECT_TRUE(after.PassesTests);
    ASSERT_EQ(after.Entries.size(), before.size());
    for (int row = 0; row < 8; ++row) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        const Entry& dealt = before[static_cast<std::size_t>(DealtUnderStepsOfFour[static_cast<std::size_t>(row)])];
        EXPECT_EQ(game->Words.Cells(0, row), dealt.Word);
        EXPECT_EQ(game->Words.Cells(1, row), dealt.Meaning);
        EXPECT_EQ(game->Words.Cells(2, row), std::to_string(row));
        EXPECT_EQ(game->Words.Cells(3, row), std::to_string(row));
        EXPECT_EQ(after.Entries[static_cast<std::size_t>(row)], (Entry{dealt.Word, dealt.Meaning, "1"}));
    }
    EXPECT_EQ(after.Entries[48], before[0]);
    EXPECT_EQ(after.Entries[44], before[48]);
    EXPECT_EQ(ReadFile(NewWordsList), supply);
    EXPECT_FALSE(NoWords->Visible());
    EXPECT_TRUE(recorder->Messages.empty());
    EXPECT_FALSE(Application->Terminated());
}

class DealWordsWithDraws : public DealWords, public testing::WithParamInterface<std::vector<std::int32_t>> { };

// Whatever the steps, positions 45..47 and from 49 on stay, 48 receives position 0's entry, the
// entries are only reordered, and the rows show what the file holds at positions 0..7.
TEST_P(DealWordsWithDraws, LeavesPositionsOutsideTheWalksInPlace)
{
    const std::vector<Entry> before = NumberedEntries(53);
    WriteWorking(before);
    Deal(GetParam());

    EXPECT_EQ(RandomDraws(), 5);
    const WordListContent after = LoadWordList(WorkingList);
    ASSERT_EQ(after.Entries.size(), before.size());
    for (const std::size_t position : {45u, 46u, 47u, 49u, 50u, 51u, 52u})
        EXPECT_EQ(after.Entries[position], before[position]) << "position " << position;
    EXPECT_EQ(after.Entries[48], before[0]);
    std::multiset<std::string> wordsBefore, wordsAfter;
    for (std::size_t i = 0; i < before.size(); ++i) {
        wordsBefore.insert(before[i].Word);
        wordsAfter.insert(after.Entries[i].Word);
    }
    EXPECT_EQ(wordsAfter, wordsBefore);
    for (int row = 0; row < 8; ++row)
        EXPECT_EQ(game->Words.Cells(0, row), after.Entries[static_cast<std::size_t>(row)].Word) << "row " << row;
}

INSTANTIATE_TEST_SUITE_P(Draws, DealWordsWithDraws,
                         testing::Values(std::vector<std::int32_t>{0, 0, 0, 0, 0}, std::vector<std::int32_t>{1, 1, 1, 1, 1},
                                         std::vector<std::int32_t>{2, 2, 2, 2, 2}, std::vector<std::int32_t>{3, 3, 3, 3, 3},
                                         std::vector<std::int32_t>{2, 2147483647, 3, 4, 5}));

// Five walks of steps 3, 4, 4, 1, 2 (draws modulo 4, plus 1), worked out pass by pass:
// 1. from 48 along 0, 3, ..., 42: 48 takes 0, each 3k takes 3k + 3, 42 takes 48.
// 2. from 42, off the path 0, 4, ..., 44: 42 takes 0, each 4k takes 4k + 4, 44 takes 42.
// 3. and 4. start at 44, the end of their own path: each step position takes the next one,
//    the second to last takes the first, and 44 keeps its entry.
// 5. the same along 0, 2, ..., 44.
TEST(ShuffleEntries, FollowsTheWalksOfItsSteps)
{
    const std::array<int, 50> expected = {6,  2,  5,  15, 7,  9,  12, 16, 11, 10, 13, 20, 18, 14, 17, 27, 19,
                                          21, 24, 28, 23, 22, 25, 32, 30, 26, 29, 39, 31, 33, 36, 40, 35, 34,
                                          37, 44, 42, 38, 41, 4,  43, 3,  1,  8,  48, 45, 46, 47, 0,  49};
    std::vector<Entry> entries = NumberedEntries(50);
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i].Seen = std::to_string(i);
    TStringList list = WordListLines(entries);
    FeedRandom({2, 2147483647, 3, 4, 5});
    ShuffleEntries(list);

    EXPECT_EQ(RandomDraws(), 5);
    ASSERT_EQ(list.Count(), 3 + 150);
    for (int position = 0; position < 50; ++position) {
        const std::size_t from = static_cast<std::size_t>(expected[static_cast<std::size_t>(position)]);
        EXPECT_EQ(list.Strings(EntryLine(position)), entries[from].Word) << "position " << position;
        EXPECT_EQ(list.Strings(EntryLine(position) + 1), entries[from].Meaning) << "position " << position;
        EXPECT_EQ(list.Strings(EntryLine(position) + 2), entries[from].Seen) << "position " << position;
    }
}

// Positions 0..48 must exist: 49 entries deal, 48 are a fault reported before any file is written.
TEST_F(DealWords, NeedsFortyNineEntries)
{
    for (const int count : {49, 48}) {
        SCOPED_TRACE(testing::Message() << count << " entries");
        recorder->Messages.clear();
        WriteWorking(NumberedEntries(count));
        const std::string working = ReadFile(WorkingList);
        MarkPairTable();
        Application->Guard([this] { Deal(); });
        if (count == 49) {
            EXPECT_TRUE(recorder->Messages.empty());
            EXPECT_FALSE(PairTableMarked());
            EXPECT_NE(ReadFile(WorkingList), working);
        } else {
            ASSERT_EQ(recorder->Messages.size(), 1u);
            EXPECT_NE(recorder->Messages[0].find(WorkingList), std::string::npos) << recorder->Messages[0];
            EXPECT_TRUE(PairTableMarked());
            EXPECT_EQ(ReadFile(WorkingList), working);
        }
    }
}

struct SeenCase {
    const char* Seen;
    bool Retired;
    const char* Written; // when kept
};

class DealWordsSeenCount : public DealWords, public testing::WithParamInterface<SeenCase> { };

// An entry is retired when its raised count is above 20; the supply's first entry takes its place
// with its own count, and the level still shows the retired entry.
TEST_P(DealWordsSeenCount, RetiresEntriesSeenMoreThanTwentyTimes)
{
    std::vector<Entry> working = NumberedEntries(50);
    working[1].Seen = GetParam().Seen;
    WriteWorking(working);
    const std::vector<Entry> supply = NumberedEntries(2, "s", "5");
    WriteSupply(supply);
    const std::string supplyBytes = ReadFile(NewWordsList);
    Deal();

    EXPECT_EQ(game->Words.Cells(0, 1), working[1].Word);
    EXPECT_EQ(game->Words.Cells(1, 1), working[1].Meaning);
    const WordListContent after = LoadWordList(WorkingList);
    const WordListContent supplyAfter = LoadWordList(NewWordsList);
    if (GetParam().Retired) {
        EXPECT_EQ(after.Entries[1], supply[0]);
        EXPECT_TRUE(supplyAfter.PassesTests);
        EXPECT_EQ(supplyAfter.Entries, std::vector<Entry>{supply[1]});
    } else {
        EXPECT_EQ(after.Entries[1], (Entry{working[1].Word, working[1].Meaning, GetParam().Written}));
        EXPECT_EQ(ReadFile(NewWordsList), supplyBytes);
    }
    EXPECT_FALSE(NoWords->Visible());
}

INSTANTIATE_TEST_SUITE_P(Counts, DealWordsSeenCount,
                         testing::Values(SeenCase{"19", false, "20"}, SeenCase{"20", true, ""},
                                         SeenCase{"-3", false, "-2"}, SeenCase{"2147483647", false, "-2147483648"}));

struct SupplyCase {
    int SupplyEntries;
    // Positions 1, 2 and 3 are all due for retirement.
    std::array<const char*, 3> Taken; // nullptr: the entry stays, seen 21
    int Left;
    bool NoticeShown;
};

class DealWordsSupply : public DealWords, public testing::WithParamInterface<SupplyCase> { };

// Each retirement takes the next entry of the supply; once it is used up, the entry stays and the
// out-of-words notice shows, and a supply that gave nothing is not rewritten.
TEST_P(DealWordsSupply, RetirementsTakeSuccessiveSupplyEntries)
{
    std::vector<Entry> working = NumberedEntries(50);
    for (const std::size_t position : {1u, 2u, 3u})
        working[position].Seen = "20";
    WriteWorking(working);
    WriteSupply(NumberedEntries(GetParam().SupplyEntries, "s"));
    const std::string supplyBytes = ReadFile(NewWordsList);
    Deal();

    const WordListContent after = LoadWordList(WorkingList);
    for (std::size_t i = 0; i < 3; ++i) {
        const char* taken = GetParam().Taken[i];
        const Entry& original = working[i + 1];
        const Entry expected = taken ? Entry{std::string("sw") + taken, std::string("sm") + taken, "0"}
                                     : Entry{original.Word, original.Meaning, "21"};
        EXPECT_EQ(after.Entries[i + 1], expected) << "position " << i + 1;
        EXPECT_EQ(game->Words.Cells(0, static_cast<int>(i) + 1), original.Word);
        EXPECT_EQ(game->DealtRetired[i + 1], taken != nullptr) << "the game's record of position " << i + 1;
    }
    EXPECT_FALSE(game->DealtRetired[0]);
    const WordListContent supplyAfter = LoadWordList(NewWordsList);
    EXPECT_TRUE(supplyAfter.PassesTests);
    EXPECT_EQ(static_cast<int>(supplyAfter.Entries.size()), GetParam().Left);
    if (GetParam().SupplyEntries == 0) {
        EXPECT_EQ(ReadFile(NewWordsList), supplyBytes);
    }
    EXPECT_EQ(NoWords->Visible(), GetParam().NoticeShown);
    EXPECT_TRUE(recorder->Messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Supplies, DealWordsSupply,
                         testing::Values(SupplyCase{0, {nullptr, nullptr, nullptr}, 0, true},
                                         SupplyCase{1, {"0", nullptr, nullptr}, 0, true},
                                         SupplyCase{4, {"0", "1", "2"}, 1, false}));

// A supply entry keeps the count it came with, so one at "20" is retired the first time it is dealt.
TEST_F(DealWords, SupplyEntryArrivingAtTwentyIsRetiredAtItsFirstDeal)
{
    std::vector<Entry> working = NumberedEntries(50);
    working[1].Seen = "20";
    WriteWorking(working);
    std::vector<Entry> supply = NumberedEntries(2, "s");
    supply[0].Seen = "20";
    WriteSupply(supply);

    Deal();
    EXPECT_EQ(LoadWordList(WorkingList).Entries[1], supply[0]);
    Deal();
    EXPECT_EQ(game->Words.Cells(0, 1), supply[0].Word);
    EXPECT_EQ(LoadWordList(WorkingList).Entries[1], supply[1]);
    EXPECT_TRUE(LoadWordList(NewWordsList).Entries.empty());
}

struct DamageCase {
    const char* Name;
    const char* File;
    std::function<std::string(std::string)> Damage;
    bool PassesAfter;
};

const DamageCase DamageCases[] = {
    // "0" read as "00": the same number, but the length no longer fits the check line.
    {"WorkingListCheckLine", WorkingList, [](std::string f) { return f.replace(f.rfind("\r\n0\r\n"), 5, "\r\n00\r\n"); },
     true},
    {"WorkingListNoticeLine", WorkingList,
     [](std::string f) {
         const std::size_t line2 = f.find("\r\n") + 2;
         f[line2] = f[line2] == 'x' ? 'y' : 'x';
         return f;
     },
     false},
    {"SupplyCheckLine", NewWordsList, [](std::string f) { return f.replace(f.rfind("\r\n0\r\n"), 5, "\r\n00\r\n"); },
     true},
};

class DealWordsDamaged : public DealWords, public testing::WithParamInterface<DamageCase> { };

// A failed integrity test only asks to quit: the level is dealt, the files are written back with
// fresh check lines, and the main window closes once the event handler has returned.
TEST_P(DealWordsDamaged, FailedTestRequestsTheQuitAfterTheFilesAreWritten)
{
    std::vector<Entry> working = NumberedEntries(50);
    working[1].Seen = "20";
    WriteWorking(working);
    WriteSupply(NumberedEntries(2, "s"));
    WriteFile(GetParam().File, GetParam().Damage(ReadFile(GetParam().File)));
    game->Show();
    Application->Guard([this] { Deal(); });

    EXPECT_TRUE(recorder->Messages.empty());
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(game->Words.Cells(0, 1), working[1].Word);
    const WordListContent after = LoadWordList(WorkingList);
    EXPECT_EQ(after.Entries[2].Seen, "1");
    EXPECT_EQ(after.Entries[1].Word, "sw0");
    EXPECT_EQ(LoadWordList(GetParam().File).PassesTests, GetParam().PassesAfter);
    EXPECT_EQ(LoadWordList(NewWordsList).Entries.size(), 1u);

    EXPECT_TRUE(game->Visible());
    QCoreApplication::processEvents();
    EXPECT_FALSE(game->Visible());
}

INSTANTIATE_TEST_SUITE_P(Files, DealWordsDamaged, testing::ValuesIn(DamageCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Runs an action when the window it watches is shown: the out-of-words notice is the one moment
// inside a dealing, between the reading of the files and their writing, that a test can reach.
class OnShow : public QObject {
public:
    OnShow(QObject* window, std::function<void()> action)
        : action_(std::move(action))
    {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show && action_)
            std::exchange(action_, nullptr)();
        return false;
    }

private:
    std::function<void()> action_;
};

void ReplaceByDirectory(const char* fileName)
{
    std::filesystem::remove(fileName);
    std::filesystem::create_directory(fileName);
}

// The first byte of the line holding the meaning set to NUL, the file's length kept.
void PutNulInMeaning(const char* fileName, const std::string& meaning)
{
    std::string bytes = ReadFile(fileName);
    const std::size_t line = bytes.find("\r\n" + meaning + "\r\n");
    ASSERT_NE(line, std::string::npos) << meaning;
    bytes[line + 2] = '\0';
    WriteFile(fileName, bytes);
}

struct AbandonCase {
    const char* Name;
    const char* SeenAtTwo; // position 1 is retired first and takes the supply's only entry
    const char* Blocked;   // made a directory when the notice shows; nullptr: nothing blocked
    const char* NulIn;     // given a NUL byte in its last meaning before the dealing; nullptr: none
    const char* Reported;
};
void PrintTo(const AbandonCase& c, std::ostream* out)
{
    *out << c.Name;
}

const AbandonCase AbandonCases[] = {
    {"LaterSeenCountNotANumber", "x7", nullptr, nullptr, "x7"},
    {"WorkingListCannotBeWritten", "20", WorkingList, nullptr, WorkingList},
    {"SupplyCannotBeWritten", "20", NewWordsList, nullptr, NewWordsList},
    {"WorkingListHoldsANul", "20", nullptr, WorkingList, "Quillmere w50.txt, line 152: it holds a NUL byte"},
    {"SupplyHoldsANul", "20", nullptr, NewWordsList, "Quillmere new.txt, line 5: it holds a NUL byte"},
};

class DealWordsAbandoned : public DealWords, public testing::WithParamInterface<AbandonCase> { };

// A dealing abandoned after a retirement leaves both files as they were: the entry taken from the
// supply is in neither file only while the dealing runs.
TEST_P(DealWordsAbandoned, LosesNoEntry)
{
    std::vector<Entry> working = NumberedEntries(50);
    working[1].Seen = "20";
    working[2].Seen = GetParam().SeenAtTwo;
    WriteWorking(working);
    WriteSupply(NumberedEntries(1, "s"));
    if (GetParam().NulIn)
        PutNulInMeaning(GetParam().NulIn, GetParam().NulIn == std::string(WorkingList) ? "m49" : "sm0");
    const std::string workingBytes = ReadFile(WorkingList);
    const std::string supplyBytes = ReadFile(NewWordsList);
    const char* blocked = GetParam().Blocked;
    OnShow blocker(NoWords, [blocked] {
        if (blocked)
            ReplaceByDirectory(blocked);
    });
    MarkPairTable();
    Application->Guard([this] { Deal(); });

    ASSERT_EQ(recorder->Messages.size(), 1u);
    EXPECT_NE(recorder->Messages[0].find(GetParam().Reported), std::string::npos) << recorder->Messages[0];
    if (!blocked || std::string(blocked) != WorkingList) {
        EXPECT_EQ(ReadFile(WorkingList), workingBytes);
    }
    if (!blocked || std::string(blocked) != NewWordsList) {
        EXPECT_EQ(ReadFile(NewWordsList), supplyBytes);
    }
    EXPECT_TRUE(PairTableMarked());
    EXPECT_FALSE(Application->Terminated());
}

INSTANTIATE_TEST_SUITE_P(Faults, DealWordsAbandoned, testing::ValuesIn(AbandonCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Missing or too short files are faults of the data, reported with the file's name; nothing is written.
TEST_F(DealWords, MissingOrShortFilesAreReportedAndNothingIsWritten)
{
    struct Case {
        const char* File;
        const char* Bytes; // nullptr: the file is missing
    };
    for (const Case c : {Case{WorkingList, nullptr}, Case{WorkingList, ""}, Case{NewWordsList, nullptr},
                         Case{NewWordsList, "a\r\nb\r\n"}}) {
        SCOPED_TRACE(testing::Message() << c.File << (c.Bytes ? " too short" : " missing"));
        recorder->Messages.clear();
        std::vector<Entry> working = NumberedEntries(50);
        working[1].Seen = "20";
        WriteWorking(working);
        WriteSupply(NumberedEntries(1, "s"));
        std::filesystem::remove(c.File);
        if (c.Bytes)
            WriteFile(c.File, c.Bytes);
        const std::string other = ReadFile(c.File == WorkingList ? NewWordsList : WorkingList);
        MarkPairTable();
        Application->Guard([this] { Deal(); });

        ASSERT_EQ(recorder->Messages.size(), 1u);
        EXPECT_NE(recorder->Messages[0].find(c.File), std::string::npos) << recorder->Messages[0];
        EXPECT_EQ(ReadFile(c.File == WorkingList ? NewWordsList : WorkingList), other);
        EXPECT_EQ(std::filesystem::exists(c.File), c.Bytes != nullptr);
        EXPECT_TRUE(PairTableMarked());
    }
}

struct FaultMessageCase {
    const char* Name;
    std::function<void()> Make;
    std::string Message;
};
void PrintTo(const FaultMessageCase& c, std::ostream* out)
{
    *out << c.Name;
}

void WriteWorkingWithSeenAt(int position, const char* seen)
{
    std::vector<Entry> entries = NumberedEntries(50);
    entries[static_cast<std::size_t>(position)].Seen = seen;
    WriteWordList(WordListLines(entries), WorkingList);
}

// Under steps of four, row 0 deals the entry read from position 20, whose seen-count is line
// 3 * 20 + 6 of the file as it stands: the report names the line the player can mend.
const FaultMessageCase FaultMessageCases[] = {
    {"SeenCountNotANumber", [] { WriteWorkingWithSeenAt(20, "x7"); },
     "Quillmere w50.txt, line 66: the seen-count 'x7' is not a valid integer value"},
    {"SeenCountOutOfRange", [] { WriteWorkingWithSeenAt(1, "2147483648"); },
     "Quillmere w50.txt, line 9: the seen-count '2147483648' is out of range for a 32-bit integer"},
    {"FortyEightEntries", [] { WriteWordList(WordListLines(NumberedEntries(48)), WorkingList); },
     "Quillmere w50.txt: it holds 48 entries; a level is dealt from at least 49."},
    {"OneEntry", [] { WriteWordList(WordListLines(NumberedEntries(1)), WorkingList); },
     "Quillmere w50.txt: it holds 1 entry; a level is dealt from at least 49."},
    // What follows the NUL is no less part of the file: the list is damaged, not shorter.
    {"NulInALongList",
     [] {
         WriteWordList(WordListLines(NumberedEntries(100)), WorkingList);
         PutNulInMeaning(WorkingList, "m60");
     },
     "Quillmere w50.txt, line 185: it holds a NUL byte, which no word list holds: the file is damaged, and the game "
     "will not play it."},
    {"WorkingListIsADevice",
     [] {
         std::filesystem::remove(WorkingList);
         std::filesystem::create_symlink("/dev/zero", WorkingList);
     },
     "Cannot open file \"Quillmere w50.txt\": it is a device, not a file."},
    {"SupplyOfOneLine",
     [] {
         WriteWorkingWithSeenAt(1, "20");
         WriteFile(NewWordsList, "a\r\n");
     },
     "Quillmere new.txt: it holds 1 line, too few for the three notice lines and a check line."},
};

class DealWordsFaultMessage : public DealWords, public testing::WithParamInterface<FaultMessageCase> { };

// Every fault of the data is reported with the file, the line where the fault lies in one, and
// what is wrong, in words that read right.
TEST_P(DealWordsFaultMessage, NamesTheFileTheLineAndTheFault)
{
    GetParam().Make();
    Application->Guard([this] { Deal(); });
    EXPECT_EQ(recorder->Messages, std::vector<std::string>{GetParam().Message});
}

INSTANTIATE_TEST_SUITE_P(Faults, DealWordsFaultMessage, testing::ValuesIn(FaultMessageCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
