#pragma once

#include "platform/components/StringGrid.h"

#include <string>

// The columns of the pair table `Words`: a row holds one dealt entry, whose left word and key the
// scramble moves together; the last two columns are the scramble's scratch.
enum PairTableColumn : int { LeftWord, RightWord, LeftKey, RightKey, SavedWord, SavedKey };

// The board's slots stand in two columns, one button a row of the table: slots 0..7 show the
// left words of rows 0..7, slots 8..15 the right words.
inline constexpr int SlotsPerColumn = TStringGrid::RowCount;

inline const std::string& SlotWord(const TStringGrid& words, int slot)
{
    return slot < SlotsPerColumn ? words.Cells(LeftWord, slot) : words.Cells(RightWord, slot - SlotsPerColumn);
}

inline const std::string& SlotKey(const TStringGrid& words, int slot)
{
    return slot < SlotsPerColumn ? words.Cells(LeftKey, slot) : words.Cells(RightKey, slot - SlotsPerColumn);
}
