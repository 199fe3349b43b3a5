#pragma once

#include "platform/components/StringGrid.h"

#include <array>

// Whether a pick of a standing left button and a standing right button, by their rows, is a pair;
// a pair leaves both picked buttons with one key. Buttons that show the same text cannot be told
// apart, so they are interchangeable: the pick is a pair when its two buttons show the word and
// the meaning of an entry still on the board, whichever buttons that entry was dealt to. The
// picked buttons then take that entry's key from the look-alike buttons that held it, and give
// them theirs. Each entry on the board keeps one button in each column, so the board always
// clears by keys, and no search is needed.
bool TakePair(TStringGrid& words, const std::array<bool, 16>& present, int leftRow, int rightRow);
