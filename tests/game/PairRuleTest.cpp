#include "app/PairRule.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

struct LevelCase {
    const char* Name;
    std::array<const char*, 8> Words;
    std::array<const char*, 8> Meanings;
};

void PrintTo(const LevelCase& c, std::ostream* out)
{
    *out << c.Name;
}

// Levels whose words or meanings read alike in the ways a learner's lists bring them in.
const LevelCase Levels[] = {
    // name, words, meanings
    {"Chain", {"A", "A", "B", "w3", "w4", "w5", "w6", "w7"}, {"x", "y", "y", "m3", "m4", "m5", "m6", "m7"}},
    {"WorldPeaceLight",
     {"мир", "мир", "свет", "свет", "w4", "w5", "w6", "w7"},
     {"world", "peace", "world", "light", "m4", "m5", "m6", "m7"}},
    {"FourCycle", {"A", "A", "C", "C", "w4", "w5", "w6", "w7"}, {"p", "q", "q", "p", "m4", "m5", "m6", "m7"}},
    {"LongCycle", {"A", "A", "B", "B", "C", "C", "D", "D"}, {"p", "q", "q", "r", "r", "s", "s", "p"}},
    {"TwoChains", {"A", "A", "B", "C", "C", "D", "w6", "w7"}, {"x", "y", "y", "u", "v", "v", "m6", "m7"}},
    {"SameEntryTwice", {"A", "A", "B", "B", "w4", "w5", "w6", "w7"}, {"x", "x", "x", "y", "m4", "m5", "m6", "m7"}},
    {"AllWordsAlike", {"A", "A", "A", "A", "A", "A", "A", "A"}, {"m0", "m1", "m2", "m3", "m4", "m5", "m6", "m7"}},
    {"AllTextsAlike", {"A", "A", "A", "A", "A", "A", "A", "A"}, {"x", "x", "x", "x", "x", "x", "x", "x"}},
};

// The level's entries in rows 0..7 with keys "0".."7", the left column reordered as a scramble
// reorders it, keys moving with their words.
TStringGrid TableOf(const LevelCase& level)
{
    constexpr std::array<int, 8> LeftOrder = {5, 2, 7, 0, 3, 6, 1, 4};
    TStringGrid words;
    for (int row = 0; row < 8; ++row) {
        const int entry = LeftOrder[static_cast<std::size_t>(row)];
        words.SetCells(0, row, level.Words[static_cast<std::size_t>(entry)]);
        words.SetCells(2, row, std::to_string(entry));
        words.SetCells(1, row, level.Meanings[static_cast<std::size_t>(row)]);
        words.SetCells(3, row, std::to_string(row));
    }
    return words;
}

bool Stands(std::uint8_t rows, int row)
{
    return (rows >> row & 1u) != 0;
}

// Plays every order of picks the rule accepts from the given board, and collects the boards
// reached where buttons stand but no two of them pair.
class EveryWayOfPlaying {
public:
    explicit EveryWayOfPlaying(const TStringGrid& words)
        : pairs_(PairsOf(words))
    {
    }

    void From(StandingButtons standing)
    {
        if (!visited_.insert({standing.Left, standing.Right}).second)
            return;
        bool anyPair = false;
        for (int left = 0; left < 8; ++left) {
            for (int right = 0; right < 8; ++right) {
                if (!Stands(standing.Left, left) || !Stands(standing.Right, right)
                    || !PicksPair(pairs_, standing, left, right))
                    continue;
                anyPair = true;
                From({static_cast<std::uint8_t>(standing.Left & ~(1u << left)),
                      static_cast<std::uint8_t>(standing.Right & ~(1u << right))});
            }
        }
        if (!anyPair && (standing.Left != 0 || standing.Right != 0))
            Stranded.push_back(standing);
    }

    std::vector<StandingButtons> Stranded;

private:
    BoardPairs pairs_;
    std::set<std::pair<std::uint8_t, std::uint8_t>> visited_;
};

class PairRuleTest : public testing::TestWithParam<LevelCase> { };

// Whatever pairs the player finds, and in whatever order, the buttons left can always be cleared.
TEST_P(PairRuleTest, NoOrderOfPlayStrandsTheLevel)
{
    EveryWayOfPlaying play(TableOf(GetParam()));
    play.From({0xFF, 0xFF});
    for (const StandingButtons& stranded : play.Stranded)
        ADD_FAILURE() << "stranded with left rows " << std::hex << int {stranded.Left} << " and right rows "
                      << int {stranded.Right} << " standing";
}

// On the full board every pair by keys is taken, and so is every pair that reads as an entry of the
// level when what it leaves can still be cleared; two texts that no entry joins never pair.
TEST_P(PairRuleTest, FullBoardTakesEveryPairThatReadsAsAnEntry)
{
    const LevelCase& level = GetParam();
    const TStringGrid words = TableOf(level);
    const BoardPairs pairs = PairsOf(words);
    for (int left = 0; left < 8; ++left) {
        for (int right = 0; right < 8; ++right) {
            SCOPED_TRACE(testing::Message() << "left row " << left << ", right row " << right);
            bool readsAsAnEntry = false;
            for (int entry = 0; entry < 8; ++entry)
                readsAsAnEntry = readsAsAnEntry
                                 || (words.Cells(0, left) == level.Words[static_cast<std::size_t>(entry)]
                                     && words.Cells(1, right) == level.Meanings[static_cast<std::size_t>(entry)]);
            EXPECT_EQ(pairs.ByKey[left][right], words.Cells(2, left) == words.Cells(3, right));
            EXPECT_EQ(pairs.ReadAlike[left][right], readsAsAnEntry);
            if (pairs.ByKey[left][right]) {
                EXPECT_TRUE(PicksPair(pairs, {0xFF, 0xFF}, left, right));
            }
            if (!readsAsAnEntry) {
                EXPECT_FALSE(PicksPair(pairs, {0xFF, 0xFF}, left, right));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, PairRuleTest, testing::ValuesIn(Levels),
                         [](const testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.Name); });

// A look-alike pair is refused exactly when the buttons it leaves can no longer all be cleared:
// (A, x), (A, y), (B, y) with the A of (A, x) and the y of (A, y) gone, the A of (A, y) and the y
// of (B, y) would leave B and x.
TEST(PairRule, LookAlikePairThatStrandsIsRefused)
{
    const TStringGrid words = TableOf(Levels[0]);
    const BoardPairs pairs = PairsOf(words);
    const auto leftRowOf = [&words](int entry) {
        for (int row = 0; row < 8; ++row)
            if (words.Cells(2, row) == std::to_string(entry))
                return row;
        return -1;
    };
    const StandingButtons afterFirstPair {static_cast<std::uint8_t>(0xFF & ~(1u << leftRowOf(0))),
                                          static_cast<std::uint8_t>(0xFF & ~(1u << 1))};
    ASSERT_TRUE(PicksPair(pairs, {0xFF, 0xFF}, leftRowOf(0), 1));
    EXPECT_TRUE(pairs.ReadAlike[leftRowOf(1)][2]);
    EXPECT_FALSE(PicksPair(pairs, afterFirstPair, leftRowOf(1), 2));
    EXPECT_TRUE(PicksPair(pairs, afterFirstPair, leftRowOf(1), 0));
    EXPECT_TRUE(PicksPair(pairs, afterFirstPair, leftRowOf(2), 2));
}

// Small dealt sets, as (word, meaning) entries, whose texts chain, cycle or repeat.
struct DealtSet {
    const char* Name;
    std::vector<std::pair<std::string, std::string>> Entries;
    // Some look-alike pick on the way would leave a word and a meaning that never pair.
    bool CanStrand;
};

void PrintTo(const DealtSet& set, std::ostream* out)
{
    *out << set.Name;
}

const DealtSet SmallSets[] = {
    // name, entries (word, meaning), can strand
    {"Chain", {{"A", "x"}, {"A", "y"}, {"B", "y"}}, true},
    {"WorldPeaceLight", {{"мир", "world"}, {"мир", "peace"}, {"свет", "world"}, {"свет", "light"}}, true},
    {"FourCycle", {{"A", "p"}, {"A", "q"}, {"C", "q"}, {"C", "p"}}, false},
    {"SameEntryTwice", {{"A", "x"}, {"A", "x"}, {"B", "x"}}, false},
    {"TwoChains", {{"A", "x"}, {"A", "y"}, {"B", "y"}, {"C", "u"}, {"C", "v"}, {"D", "v"}}, true},
    {"ChainOfFive", {{"A", "p"}, {"A", "q"}, {"B", "q"}, {"B", "r"}, {"C", "r"}}, true},
    {"AllTextsAlike", {{"A", "x"}, {"A", "x"}, {"A", "x"}, {"A", "x"}}, false},
};

// A button as the player sees it: the text it shows, and the entry it comes from.
struct Button {
    std::string Text;
    int Entry;
    int Row;
};

// The buttons standing, each column in its own list.
struct Board {
    std::vector<Button> Left, Right;
};

// The rule worked out from the dealt texts alone, over every future of the board. Pairs by entry
// always count. A look-alike pair (a word and a meaning that some dealt entry shows together)
// counts when the board it leaves is sure: empty, or one where every pair by entry leaves a sure
// board and some pair does.
class ReferenceRule {
public:
    explicit ReferenceRule(const DealtSet& set)
        : set_(set)
    {
    }

    bool ByEntry(const Button& left, const Button& right) const { return left.Entry == right.Entry; }

    bool LookAlike(const Button& left, const Button& right) const
    {
        for (const auto& [word, meaning] : set_.Entries)
            if (left.Text == word && right.Text == meaning)
                return true;
        return false;
    }

    bool Accepts(const Board& board, std::size_t left, std::size_t right) const
    {
        return ByEntry(board.Left[left], board.Right[right])
               || (LookAlike(board.Left[left], board.Right[right]) && Sure(Without(board, left, right)));
    }

    static Board Without(const Board& board, std::size_t left, std::size_t right)
    {
        Board rest = board;
        rest.Left.erase(rest.Left.begin() + static_cast<std::ptrdiff_t>(left));
        rest.Right.erase(rest.Right.begin() + static_cast<std::ptrdiff_t>(right));
        return rest;
    }

private:
    bool Sure(const Board& board) const
    {
        if (board.Left.empty())
            return true;
        bool somePair = false;
        for (std::size_t l = 0; l < board.Left.size(); ++l) {
            for (std::size_t r = 0; r < board.Right.size(); ++r) {
                const bool byEntry = ByEntry(board.Left[l], board.Right[r]);
                if (!byEntry && !LookAlike(board.Left[l], board.Right[r]))
                    continue;
                const bool leavesSure = Sure(Without(board, l, r));
                if (byEntry && !leavesSure)
                    return false;
                somePair = somePair || leavesSure;
            }
        }
        return somePair;
    }

    const DealtSet& set_;
};

class PairRuleReference : public testing::TestWithParam<DealtSet> {
protected:
    // The set dealt into the first rows, the left column in reverse order as a scramble might
    // leave it; the rows past the set stand empty.
    void Deal()
    {
        const auto& entries = GetParam().Entries;
        const int count = static_cast<int>(entries.size());
        for (int row = 0; row < 8; ++row) {
            const int entry = row < count ? count - 1 - row : row;
            words.SetCells(0, row, row < count ? entries[static_cast<std::size_t>(entry)].first : "filler");
            words.SetCells(2, row, std::to_string(entry));
            words.SetCells(1, row, row < count ? entries[static_cast<std::size_t>(row)].second : "filler");
            words.SetCells(3, row, std::to_string(row));
            if (row < count) {
                start.Left.push_back({words.Cells(0, row), entry, row});
                start.Right.push_back({words.Cells(1, row), row, row});
            }
        }
    }

    static StandingButtons StandingOf(const Board& board)
    {
        StandingButtons standing;
        for (const Button& b : board.Left)
            standing.Left |= static_cast<std::uint8_t>(1u << b.Row);
        for (const Button& b : board.Right)
            standing.Right |= static_cast<std::uint8_t>(1u << b.Row);
        return standing;
    }

    TStringGrid words;
    Board start;
};

// On every board the player can reach, the game takes exactly the picks the reference takes; the
// look-alike picks it refuses are counted, so that a set which never tests a refusal shows.
TEST_P(PairRuleReference, GameTakesWhatTheReferenceTakes)
{
    Deal();
    const ReferenceRule reference(GetParam());
    const BoardPairs pairs = PairsOf(words);
    std::vector<Board> pending {start};
    std::set<std::pair<std::uint8_t, std::uint8_t>> seen;
    int refused = 0;
    while (!pending.empty()) {
        const Board board = pending.back();
        pending.pop_back();
        const StandingButtons standing = StandingOf(board);
        if (!seen.insert({standing.Left, standing.Right}).second)
            continue;
        for (std::size_t l = 0; l < board.Left.size(); ++l) {
            for (std::size_t r = 0; r < board.Right.size(); ++r) {
                const bool expected = reference.Accepts(board, l, r);
                EXPECT_EQ(PicksPair(pairs, standing, board.Left[l].Row, board.Right[r].Row), expected)
                    << board.Left[l].Text << " with " << board.Right[r].Text << ", " << board.Left.size()
                    << " pairs standing";
                refused += !expected && reference.LookAlike(board.Left[l], board.Right[r]) ? 1 : 0;
                if (expected)
                    pending.push_back(ReferenceRule::Without(board, l, r));
            }
        }
    }
    EXPECT_EQ(refused > 0, GetParam().CanStrand) << refused << " look-alike picks refused";
}

INSTANTIATE_TEST_SUITE_P(SmallSets, PairRuleReference, testing::ValuesIn(SmallSets),
                         [](const testing::TestParamInfo<DealtSet>& info) { return std::string(info.param.Name); });

} // namespace
