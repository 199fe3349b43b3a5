#include "app/PairTable.h"
#include "app/Unit1.h"

#include "platform/components/Image.h"

namespace {
constexpr GridShape Board {2, SlotsPerColumn, true};
}

void TForm1::PlaceFocusRing(int slot)
{
    FocusSlot = slot;
    if (FocusRingShown)
        Butts->SetFocusedButton(SlotButtons[static_cast<std::size_t>(slot)]);
}

// The first move only shows the ring where it stands, so the player sees where the next move
// starts from.
void TForm1::MoveFocusRing(int columns, int rows)
{
    const int to = FocusRingShown ? StepWithin(Board, FocusSlot, {columns, rows}) : FocusSlot;
    FocusRingShown = true;
    // The arrow keys play on the board from any control of the window, and take the keyboard there.
    Butts->SetFocus();
    if (Butts->FocusedButton() != SlotButtons[static_cast<std::size_t>(to)]) {
        FocusSlot = to;
        SayWordUnderRing();
    }
    PlaceFocusRing(to);
}

void TForm1::SayWordUnderRing()
{
    if (FocusRingShown && FocusSlot < SlotsPerColumn && FaceUp[static_cast<std::size_t>(FocusSlot)]
        && OwnVoiceSaysWords())
        SpeakSlot(FocusSlot);
}
