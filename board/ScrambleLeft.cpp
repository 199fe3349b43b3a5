#include "board/ScrambleLeft.h"

#include "app/PairTable.h"
#include "app/Unit1.h"
#include "platform/system/Random.h"

const std::array<std::array<std::int32_t, 8>, ScramblePermCount> ScramblePerms{{
    {3, 0, 7, 4, 6, 1, 2, 5},
    {4, 5, 3, 6, 7, 2, 1, 0},
    {4, 0, 5, 2, 7, 1, 3, 6},
    {7, 3, 1, 6, 2, 4, 5, 0},
    {1, 4, 7, 0, 2, 3, 5, 6},
    {6, 3, 5, 1, 7, 4, 2, 0},
    {3, 7, 4, 0, 6, 2, 5, 1},
    {2, 5, 3, 0, 1, 6, 7, 4},
    {7, 4, 3, 6, 0, 2, 5, 1},
    {1, 6, 0, 7, 3, 2, 4, 5},
    {5, 0, 1, 2, 7, 3, 4, 6},
    {3, 2, 7, 0, 1, 4, 5, 6},
    {3, 4, 6, 5, 7, 2, 0, 1},
    {1, 4, 5, 7, 6, 2, 3, 0},
}};

void TForm1::ScrambleLeft()
{
    const auto& perm = ScramblePerms[static_cast<std::size_t>(Random() % ScramblePermsChosen)];
    for (int row = 0; row < TStringGrid::RowCount; ++row) {
        Words.SetCells(SavedWord, row, Words.Cells(LeftWord, row));
        Words.SetCells(SavedKey, row, Words.Cells(LeftKey, row));
    }
    // A cleared word stays cleared and a pick stays with the word it revealed, so the board
    // goes on showing exactly the words still in play, each where it can be clicked.
    const std::array<bool, 16> wasPresent = Present;
    const std::array<std::int32_t, 2> wasPicked = Picks;
    for (int row = 0; row < TStringGrid::RowCount; ++row) {
        const std::int32_t from = perm[static_cast<std::size_t>(row)];
        Words.SetCells(LeftWord, row, Words.Cells(SavedWord, from));
        Words.SetCells(LeftKey, row, Words.Cells(SavedKey, from));
        Present[static_cast<std::size_t>(row)] = wasPresent[static_cast<std::size_t>(from)];
        for (std::size_t pick = 0; pick < Picks.size(); ++pick)
            if (wasPicked[pick] == from)
                Picks[pick] = row;
    }
    Hidden = true;
    NamePhase();
    RecordPlayBegun();
    // The cleared slots and the picks have moved with their words.
    PaintBoard();
}
