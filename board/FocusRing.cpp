#include "app/Unit1.h"

#include "platform/Image.h"

namespace {
constexpr int SlotsPerColumn = 8;
}

void TForm1::PlaceFocusRing(int slot)
{
    FocusSlot = slot;
    if (FocusRingShown)
        Butts->SetFocusedButton(SlotButtons[static_cast<std::size_t>(slot)]);
}

// The first move only shows the ring where it stands, so the player sees where the next move
// starts from. The ring stays within the two columns of eight: a move past an edge leaves it
// where it is.
void TForm1::MoveFocusRing(int columns, int rows)
{
    const int column = FocusSlot / SlotsPerColumn + columns;
    const int row = FocusSlot % SlotsPerColumn + rows;
    const bool stays = !FocusRingShown || column < 0 || column > 1 || row < 0 || row >= SlotsPerColumn;
    FocusRingShown = true;
    // The arrow keys play on the board from any control of the window, and take the keyboard there.
    Butts->SetFocus();
    PlaceFocusRing(stays ? FocusSlot : column * SlotsPerColumn + row);
}
