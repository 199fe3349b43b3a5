#include "app/PairRule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Entry = std::pair<std::string, std::string>;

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

// Entries in rows 0..count-1 with keys "0".., the left column reordered as a scramble reorders it,
// keys moving with their words; the rows past them stand cleared.
struct Board {
    TStringGrid Words;
    std::array<bool, 16> Present{};
};

Board Deal(const std::vector<Entry>& entries)
{
    constexpr std::array<int, 8> LeftOrder = {5, 2, 7, 0, 3, 6, 1, 4};
    const int count = static_cast<int>(entries.size());
    Board board;
    int row = 0;
    for (const int entry : LeftOrder) {
        if (entry >= count)
            continue;
        board.Words.SetCells(0, row, entries[static_cast<std::size_t>(entry)].first);
        board.Words.SetCells(2, row, std::to_string(entry));
        board.Present[static_cast<std::size_t>(row)] = true;
        ++row;
    }
    for (int entry = 0; entry < count; ++entry) {
        board.Words.SetCells(1, entry, entries[static_cast<std::size_t>(entry)].second);
        board.Words.SetCells(3, entry, std::to_string(entry));
        board.Present[static_cast<std::size_t>(8 + entry)] = true;
    }
    return board;
}

std::vector<Entry> EntriesOf(const LevelCase& level)
{
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < 8; ++i)
        entries.emplace_back(level.Words[i], level.Meanings[i]);
    return entries;
}

bool Stands(const Board& board, int slot)
{
    return board.Present[static_cast<std::size_t>(slot)];
}

// The entries the board shows by keys: for each standing key, the texts of its two buttons.
// Empty when a standing key lacks its button in one column or has two in one column.
std::multiset<Entry> EntriesByKey(const Board& board)
{
    std::map<std::string, std::vector<int>> left, right;
    for (int row = 0; row < 8; ++row) {
        if (Stands(board, row))
            left[board.Words.Cells(2, row)].push_back(row);
        if (Stands(board, 8 + row))
            right[board.Words.Cells(3, row)].push_back(row);
    }
    std::multiset<Entry> shown;
    if (left.size() != right.size())
        return {{"keys", "unpaired"}};
    for (const auto& [key, rows] : left) {
        const auto partner = right.find(key);
        if (rows.size() != 1 || partner == right.end() || partner->second.size() != 1)
            return {{"keys", "unpaired"}};
        shown.insert({board.Words.Cells(0, rows[0]), board.Words.Cells(1, partner->second[0])});
    }
    return shown;
}

// Takes the pick on a copy of the board: what the rule said, and the board it leaves.
std::pair<bool, Board> Pick(const Board& board, int left, int right)
{
    Board after = board;
    const bool paired = TakePair(after.Words, after.Present, left, right);
    if (paired) {
        EXPECT_EQ(after.Words.Cells(2, left), after.Words.Cells(3, right)) << "a pair is a pair by keys";
        after.Present[static_cast<std::size_t>(left)] = false;
        after.Present[static_cast<std::size_t>(8 + right)] = false;
    }
    return {paired, after};
}

std::multiset<Entry> Without(std::multiset<Entry> entries, const Entry& taken)
{
    entries.erase(entries.find(taken));
    return entries;
}

// Small dealt sets, as (word, meaning) entries, whose texts chain, cycle or repeat.
struct DealtSet {
    const char* Name;
    std::vector<Entry> Entries;
};

void PrintTo(const DealtSet& set, std::ostream* out)
{
    *out << set.Name;
}

const DealtSet SmallSets[] = {
    {"Chain", {{"A", "x"}, {"A", "y"}, {"B", "y"}}},
    {"LightWorld", {{"свет", "light"}, {"свет", "world"}, {"мир", "world"}}},
    {"WorldPeaceLight", {{"мир", "world"}, {"мир", "peace"}, {"свет", "world"}, {"свет", "light"}}},
    {"FourCycle", {{"A", "p"}, {"A", "q"}, {"C", "q"}, {"C", "p"}}},
    {"SameEntryTwice", {{"A", "x"}, {"A", "x"}, {"B", "x"}}},
    {"TwoChains", {{"A", "x"}, {"A", "y"}, {"B", "y"}, {"C", "u"}, {"C", "v"}, {"D", "v"}}},
    {"ChainOfFive", {{"A", "p"}, {"A", "q"}, {"B", "q"}, {"B", "r"}, {"C", "r"}}},
    {"AllTextsAlike", {{"A", "x"}, {"A", "x"}, {"A", "x"}, {"A", "x"}}},
};

class PairRuleReference : public testing::TestWithParam<DealtSet> { };

// The reference knows only texts: the board is the entries still on it, and a pick is a pair when
// its word and meaning are one of them. On every board the player can reach, in every order, the
// game takes exactly the picks the reference takes, and what it leaves reads by keys as the
// entries the reference has left. Look-alike picks, whose buttons were dealt to other entries,
// are among those taken.
TEST_P(PairRuleReference, GameTakesWhatTheReferenceTakes)
{
    const Board start = Deal(GetParam().Entries);
    ASSERT_EQ(EntriesByKey(start), std::multiset<Entry>(GetParam().Entries.begin(), GetParam().Entries.end()));
    std::vector<std::pair<Board, std::multiset<Entry>>> pending{{start, EntriesByKey(start)}};
    std::set<std::string> seen;
    int lookAlikesTaken = 0;
    while (!pending.empty()) {
        const auto [board, standing] = pending.back();
        pending.pop_back();
        std::string state;
        for (int row = 0; row < 8; ++row)
            state += (Stands(board, row) ? board.Words.Cells(2, row) : "-") + "/"
                     + (Stands(board, 8 + row) ? board.Words.Cells(3, row) : "-") + ";";
        if (!seen.insert(state).second)
            continue;
        bool anyPair = false;
        for (int left = 0; left < 8; ++left) {
            for (int right = 0; right < 8; ++right) {
                if (!Stands(board, left) || !Stands(board, 8 + right))
                    continue;
                const Entry shown{board.Words.Cells(0, left), board.Words.Cells(1, right)};
                const bool expected = standing.count(shown) > 0;
                const auto [paired, after] = Pick(board, left, right);
                EXPECT_EQ(paired, expected) << shown.first << " with " << shown.second << ", " << standing.size()
                                            << " entries standing";
                if (!paired)
                    continue;
                anyPair = true;
                lookAlikesTaken += board.Words.Cells(2, left) != board.Words.Cells(3, right) ? 1 : 0;
                const std::multiset<Entry> rest = Without(standing, shown);
                EXPECT_EQ(EntriesByKey(after), rest);
                pending.push_back({after, rest});
            }
        }
        EXPECT_EQ(anyPair, !standing.empty()) << "a board with entries on it always has a pair";
    }
    EXPECT_GT(lookAlikesTaken, 0);
}

INSTANTIATE_TEST_SUITE_P(SmallSets, PairRuleReference, testing::ValuesIn(SmallSets),
                         [](const testing::TestParamInfo<DealtSet>& info) { return std::string(info.param.Name); });

class PairRuleTest : public testing::TestWithParam<LevelCase> { };

// Played to the end many times, the pairs taken in a random order: the board never strands, and
// by keys it always reads as the level's entries not yet taken.
TEST_P(PairRuleTest, EveryOrderOfPlayClearsTheLevel)
{
    const std::vector<Entry> entries = EntriesOf(GetParam());
    std::mt19937 random(29);
    for (int play = 0; play < 300; ++play) {
        Board board = Deal(entries);
        std::multiset<Entry> standing(entries.begin(), entries.end());
        while (!standing.empty()) {
            std::vector<std::pair<int, int>> pairs;
            for (int left = 0; left < 8; ++left)
                for (int right = 0; right < 8; ++right)
                    if (Stands(board, left) && Stands(board, 8 + right)
                        && standing.count({board.Words.Cells(0, left), board.Words.Cells(1, right)}) > 0)
                        pairs.emplace_back(left, right);
            ASSERT_FALSE(pairs.empty()) << "stranded with " << standing.size() << " entries left";
            const auto [left, right] = pairs[std::uniform_int_distribution<std::size_t>(0, pairs.size() - 1)(random)];
            const Entry shown{board.Words.Cells(0, left), board.Words.Cells(1, right)};
            auto [paired, after] = Pick(board, left, right);
            ASSERT_TRUE(paired) << shown.first << " with " << shown.second;
            board = std::move(after);
            standing = Without(standing, shown);
            ASSERT_EQ(EntriesByKey(board), standing);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, PairRuleTest, testing::ValuesIn(Levels),
                         [](const testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.Name); });

int LeftRowShowing(const Board& board, const std::string& word, int nth = 0)
{
    for (int row = 0; row < 8; ++row)
        if (Stands(board, row) && board.Words.Cells(0, row) == word && nth-- == 0)
            return row;
    ADD_FAILURE() << "no standing " << word;
    return 0;
}

int RightRowShowing(const Board& board, const std::string& meaning, int nth = 0)
{
    for (int row = 0; row < 8; ++row)
        if (Stands(board, 8 + row) && board.Words.Cells(1, row) == meaning && nth-- == 0)
            return row;
    ADD_FAILURE() << "no standing " << meaning;
    return 0;
}

// The same visible choice scores whichever of the look-alike buttons the player takes: свет with
// world, in all four combinations of the two свет and the two world buttons; what is left then
// clears as свет–light and мир–world.
TEST(PairRule, LookAlikeButtonsAreInterchangeable)
{
    const Board start = Deal({{"свет", "light"}, {"свет", "world"}, {"мир", "world"}});
    for (int word = 0; word < 2; ++word) {
        for (int meaning = 0; meaning < 2; ++meaning) {
            SCOPED_TRACE(testing::Message() << "свет " << word << ", world " << meaning);
            auto [paired, after] = Pick(start, LeftRowShowing(start, "свет", word), RightRowShowing(start, "world", meaning));
            ASSERT_TRUE(paired);
            EXPECT_TRUE(Pick(after, LeftRowShowing(after, "свет"), RightRowShowing(after, "light")).first);
            EXPECT_TRUE(Pick(after, LeftRowShowing(after, "мир"), RightRowShowing(after, "world")).first);
            EXPECT_FALSE(Pick(after, LeftRowShowing(after, "свет"), RightRowShowing(after, "world")).first)
                << "no entry свет–world is left";
        }
    }
}

// In the chain (A, x), (A, y), (B, y), once A–y is taken no entry (A, y) is left on the board, so
// "A + y" is refused; A–x and B–y clear the rest.
TEST(PairRule, ChainRefusesWhatNoEntryLeftShows)
{
    const Board start = Deal({{"A", "x"}, {"A", "y"}, {"B", "y"}});
    for (int word = 0; word < 2; ++word) {
        for (int meaning = 0; meaning < 2; ++meaning) {
            SCOPED_TRACE(testing::Message() << "A " << word << ", y " << meaning);
            const auto [paired, after] = Pick(start, LeftRowShowing(start, "A", word), RightRowShowing(start, "y", meaning));
            ASSERT_TRUE(paired);
            EXPECT_FALSE(Pick(after, LeftRowShowing(after, "A"), RightRowShowing(after, "y")).first);
            const auto [ax, afterAx] = Pick(after, LeftRowShowing(after, "A"), RightRowShowing(after, "x"));
            EXPECT_TRUE(ax);
            EXPECT_TRUE(Pick(afterAx, LeftRowShowing(afterAx, "B"), RightRowShowing(afterAx, "y")).first);
        }
    }
}

} // namespace
