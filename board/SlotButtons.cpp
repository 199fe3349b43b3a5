#include "app/Unit1.h"

#include "platform/Image.h"
#include "platform/PictureButton.h"

void TForm1::InitSlotButtons()
{
    for (int slot = 0; slot < 16; ++slot) {
        auto* button = new TPictureButton(Butts, ButtonRects[static_cast<std::size_t>(slot)]);
        button->SetName("hidden");
        button->OnPress = [this, slot] { PickSlot(slot); };
        SlotButtons[static_cast<std::size_t>(slot)] = button;
    }
}

void TForm1::PickSlot(int slot)
{
    const TRect r = ButtonRects[static_cast<std::size_t>(slot)];
    ButtsMouseUp(Butts, TMouseButton::mbLeft, 0, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}
