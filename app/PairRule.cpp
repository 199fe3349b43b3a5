#include "app/PairRule.h"

#include "app/PairTable.h"

#include <vector>

namespace {

constexpr int Rows = 8;

bool Has(std::uint8_t rows, int row)
{
    return (rows >> row & 1u) != 0;
}

std::uint8_t Without(std::uint8_t rows, int row)
{
    return static_cast<std::uint8_t>(rows & ~(1u << row));
}

// Walks every order in which the player can go on. At most eight buttons stand in a column, so
// there are at most 2^16 boards to weigh, each once.
class ClearingSearch {
public:
    explicit ClearingSearch(const BoardPairs& pairs)
        : pairs_(pairs)
        , known_(1u << (2 * Rows), Unknown)
    {
    }

    // A board is safe when it is empty, or when every pair by keys on it leaves a safe board and
    // at least one pair can be taken: a pair by keys, or else a look-alike pair leaving a safe board.
    bool Safe(StandingButtons standing)
    {
        if (standing.Left == 0 && standing.Right == 0)
            return true;
        std::int8_t& known = known_[static_cast<std::size_t>(standing.Left) | std::size_t{standing.Right} << Rows];
        if (known == Unknown)
            known = Weigh(standing) ? Yes : No;
        return known == Yes;
    }

private:
    enum : std::int8_t { Unknown, Yes, No };

    bool Weigh(StandingButtons standing)
    {
        bool anyByKey = false;
        for (int left = 0; left < Rows; ++left) {
            for (int right = 0; right < Rows; ++right) {
                if (!Has(standing.Left, left) || !Has(standing.Right, right) || !pairs_.ByKey[left][right])
                    continue;
                if (!Safe({Without(standing.Left, left), Without(standing.Right, right)}))
                    return false;
                anyByKey = true;
            }
        }
        if (anyByKey)
            return true;
        for (int left = 0; left < Rows; ++left) {
            for (int right = 0; right < Rows; ++right) {
                if (Has(standing.Left, left) && Has(standing.Right, right) && pairs_.ReadAlike[left][right]
                    && Safe({Without(standing.Left, left), Without(standing.Right, right)}))
                    return true;
            }
        }
        return false;
    }

    const BoardPairs& pairs_;
    std::vector<std::int8_t> known_;
};

} // namespace

BoardPairs PairsOf(const TStringGrid& words)
{
    BoardPairs pairs;
    for (int left = 0; left < Rows; ++left)
        for (int right = 0; right < Rows; ++right)
            pairs.ByKey[left][right] = words.Cells(LeftKey, left) == words.Cells(RightKey, right);
    // Buttons that show the same text cannot be told apart by the player, so a word and a meaning
    // read alike whenever the two buttons of some entry show the same two texts.
    for (int entryLeft = 0; entryLeft < Rows; ++entryLeft) {
        for (int entryRight = 0; entryRight < Rows; ++entryRight) {
            if (!pairs.ByKey[entryLeft][entryRight])
                continue;
            for (int left = 0; left < Rows; ++left) {
                for (int right = 0; right < Rows; ++right) {
                    if (words.Cells(LeftWord, left) == words.Cells(LeftWord, entryLeft)
                        && words.Cells(RightWord, right) == words.Cells(RightWord, entryRight))
                        pairs.ReadAlike[left][right] = true;
                }
            }
        }
    }
    return pairs;
}

StandingButtons StandingOf(const std::array<bool, 16>& present)
{
    StandingButtons standing;
    for (int row = 0; row < Rows; ++row) {
        if (present[static_cast<std::size_t>(row)])
            standing.Left |= static_cast<std::uint8_t>(1u << row);
        if (present[static_cast<std::size_t>(row + Rows)])
            standing.Right |= static_cast<std::uint8_t>(1u << row);
    }
    return standing;
}

bool PicksPair(const BoardPairs& pairs, StandingButtons standing, int leftRow, int rightRow)
{
    if (pairs.ByKey[leftRow][rightRow])
        return true;
    if (!pairs.ReadAlike[leftRow][rightRow] || !Has(standing.Left, leftRow) || !Has(standing.Right, rightRow))
        return false;
    return ClearingSearch(pairs).Safe({Without(standing.Left, leftRow), Without(standing.Right, rightRow)});
}
