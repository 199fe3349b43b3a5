#include "support/GameTest.h"

#include "board/ScrambleLeft.h"
#include "platform/system/Random.h"

#include <algorithm>
#include <set>

namespace {

// Every row moves every left word away from its meaning, and no two rows are the same.
TEST(ScramblePermsTest, RowsAreDistinctDerangements)
{
    std::set<std::array<std::int32_t, 8>> rows;
    for (const auto& perm : ScramblePerms) {
        auto sorted = perm;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::array<std::int32_t, 8>{0, 1, 2, 3, 4, 5, 6, 7}));
        for (std::size_t r = 0; r < perm.size(); ++r)
            EXPECT_NE(perm[r], static_cast<std::int32_t>(r)) << "row " << rows.size() << " keeps position " << r;
        rows.insert(perm);
    }
    EXPECT_EQ(rows.size(), ScramblePerms.size());
}

class Scramble : public GameTest {
protected:
    // Words, meanings and keys that tell their rows apart.
    void FillPairTable()
    {
        for (int row = 0; row < 8; ++row) {
            game->Words.SetCells(0, row, "word" + std::to_string(row));
            game->Words.SetCells(1, row, "meaning" + std::to_string(row));
            game->Words.SetCells(2, row, "L" + std::to_string(row));
            game->Words.SetCells(3, row, "R" + std::to_string(row));
        }
    }

    // The old row whose left word now stands at `row`; -1 if the word is unknown.
    int OldRowAt(int row) const
    {
        const std::string& word = game->Words.Cells(0, row);
        return word.rfind("word", 0) == 0 ? std::stoi(word.substr(4)) : -1;
    }
};

// The generator's value modulo 13 chooses the row; each left word takes its key along and the
// right column stays.
TEST_F(Scramble, MovesLeftWordsWithTheirKeysByTheChosenRow)
{
    const struct {
        std::int32_t Value;
        int Row;
    } cases[] = {{0, 0}, {5, 5}, {12, 12}, {13, 0}, {25, 12}, {2147483647, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "generator value " << c.Value);
        FillPairTable();
        game->Hidden = false;
        FeedRandom({c.Value});
        game->ScrambleLeft();
        EXPECT_EQ(RandomDraws(), 1);
        EXPECT_TRUE(game->Hidden);
        for (int row = 0; row < 8; ++row) {
            const int from = ScramblePerms[static_cast<std::size_t>(c.Row)][static_cast<std::size_t>(row)];
            EXPECT_EQ(OldRowAt(row), from) << "row " << row;
            EXPECT_EQ(game->Words.Cells(2, row), "L" + std::to_string(from)) << "row " << row;
            EXPECT_EQ(game->Words.Cells(1, row), "meaning" + std::to_string(row));
            EXPECT_EQ(game->Words.Cells(3, row), "R" + std::to_string(row));
        }
    }
}

// A second call permutes the column as the first left it.
TEST_F(Scramble, SecondCallComposes)
{
    FillPairTable();
    FeedRandom({3, 8});
    game->ScrambleLeft();
    game->ScrambleLeft();
    for (int row = 0; row < 8; ++row) {
        const auto& second = ScramblePerms[8];
        const auto& first = ScramblePerms[3];
        EXPECT_EQ(OldRowAt(row), first[static_cast<std::size_t>(second[static_cast<std::size_t>(row)])]);
    }
}

}
