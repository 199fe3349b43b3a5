#pragma once

#include "platform/system/Types.h"

#include <Qt>

#include <cstdint>
#include <optional>

// A key of the keyboard as the key handlers see it: a character key by its character (letters
// by their capital), the other keys by the names below. A handler that takes a key sets it to
// keyNone.
using TKey = std::uint16_t;
inline constexpr TKey keyNone = 0;
inline constexpr TKey keyReturn = 0x0D;
inline constexpr TKey keyEscape = 0x1B;
inline constexpr TKey keySpace = ' ';
inline constexpr TKey keyLeft = 0x100;
inline constexpr TKey keyUp = 0x101;
inline constexpr TKey keyRight = 0x102;
inline constexpr TKey keyDown = 0x103;
inline constexpr TKey keyF1 = 0x110;

// The step an arrow key makes over a grid, in columns and rows; nothing for any other key.
struct GridStep {
    int Columns;
    int Rows;
};
std::optional<GridStep> ArrowStep(TKey key);

// A grid of cells numbered along its rows, or down its columns.
struct GridShape {
    int Columns;
    int Rows;
    bool NumberedDownColumns;
};
// The cell one step away from `at`; `at` itself when the step would leave the grid, so that a
// ring moved past an edge stays where it is.
int StepWithin(const GridShape& grid, int at, GridStep step);

// The key handlers' name for a Qt key; keyNone for a key the game has no name for. A letter of a
// layout that is not Latin (Russian, Greek, ...) is named by the key's place instead, as the
// letter that key types on a US layout, so that the letter keys work whichever layout is active;
// the place is the window system's code of the key (the X key code, as on Wayland), 0 when unknown.
TKey ToKey(int qtKey, quint32 nativeScanCode);

// The modifier keys held, in the handlers' terms.
TShiftState ToShiftState(Qt::KeyboardModifiers modifiers);
