/*
 * Compares keys first and falls back on the shown texts, trading keys between look-alike buttons
 * when the texts make a pair.
 */
#include "app/PairRule.h"

#include "app/PairTable.h"

#include <string>

namespace {
void SwapCells(TStringGrid& words, int column, int row, int otherRow)
{
    // A copy, because the next line overwrites this cell. Equal rows leave the table as it was.
    const std::string held = words.Cells(column, row);
    words.SetCells(column, row, words.Cells(column, otherRow));
    words.SetCells(column, otherRow, held);
}

bool Stands(const std::array<bool, 16>& present, int slot)
{
    return present[static_cast<std::size_t>(slot)];
}
}

bool TakePair(TStringGrid& words, const std::array<bool, 16>& present, int leftRow, int rightRow)
{
    if (words.Cells(LeftKey, leftRow) == words.Cells(RightKey, rightRow))
        return true;
    const std::string& word = words.Cells(LeftWord, leftRow);
    const std::string& meaning = words.Cells(RightWord, rightRow);
    for (int left = 0; left < SlotsPerColumn; ++left) {
        // Cleared rows keep their texts and keys in the table, so they must be skipped or a
        // finished entry could match again.
        if (!Stands(present, left) || words.Cells(LeftWord, left) != word)
            continue;
        for (int right = 0; right < SlotsPerColumn; ++right) {
            if (Stands(present, SlotsPerColumn + right) && words.Cells(RightWord, right) == meaning
                && words.Cells(RightKey, right) == words.Cells(LeftKey, left)) {
                // Say left rows 0 and 3 show one word with keys a and b, and right row 5 holds b.
                // Picking 0 and 5 moves b to row 0 and a to row 3; row 5 swaps with itself.
                SwapCells(words, LeftKey, leftRow, left);
                SwapCells(words, RightKey, rightRow, right);
                return true;
            }
        }
    }
    return false;
}
