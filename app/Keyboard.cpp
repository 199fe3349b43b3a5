#include "app/Unit1.h"
#include "platform/components/Panel.h"
#include "platform/components/TrackBar.h"

#include <algorithm>
#include <array>

namespace {
// The toolbar's keys, and the commands that have a key but no button. Quit takes Ctrl, so that a
// stray Q does not end the program.
struct ToolbarKey {
    TKey Key;
    TShiftState Modifiers;
    TPanel* TForm1::*Button;
    void (TForm1::*Command)();
};

constexpr std::array<ToolbarKey, 14> ToolbarKeys{{
    {'N', 0, &TForm1::New, nullptr},
    {'H', 0, &TForm1::HideAllButtons, nullptr},
    {'P', 0, &TForm1::Pause, nullptr},
    {'C', 0, &TForm1::Continue, nullptr},
    {'S', 0, &TForm1::Scores, nullptr},
    {'A', 0, &TForm1::AlphaB, nullptr},
    {'V', 0, nullptr, &TForm1::ToggleSpeech},
    {'T', 0, nullptr, &TForm1::ToggleUntimed},
    {'F', 0, &TForm1::Finish, nullptr},
    {'R', 0, nullptr, &TForm1::ShowReview},
    {'G', 0, nullptr, &TForm1::ShowProgress},
    {'I', 0, nullptr, &TForm1::TellStatus},
    {keyF1, 0, &TForm1::Help, nullptr},
    {'Q', ssCtrl, &TForm1::Quit, nullptr},
}};

const ToolbarKey* FindToolbarKey(TKey key)
{
    const auto found
        = std::find_if(ToolbarKeys.begin(), ToolbarKeys.end(), [key](const ToolbarKey& k) { return k.Key == key; });
    return found == ToolbarKeys.end() ? nullptr : &*found;
}

// Shift only changes which character a key types, so it does not count against a key.
TShiftState CommandModifiers(TShiftState shift)
{
    return shift & (ssCtrl | ssAlt);
}
}

void TForm1::InitToolbarKeys()
{
    for (const ToolbarKey& command : ToolbarKeys)
        if (command.Button != nullptr)
            (this->*command.Button)->SetShortcut(command.Key, command.Modifiers);
}

// Each key runs what a left click on its control runs: the toolbar's press handler now and
// its release handler when the key comes up.
void TForm1::FormKeyDown(TKey& Key, TShiftState Shift)
{
    const TShiftState modifiers = CommandModifiers(Shift);
    if (const ToolbarKey* command = FindToolbarKey(Key); command != nullptr && command->Modifiers == modifiers) {
        Key = keyNone;
        if (command->Button == nullptr) {
            (this->*command->Command)();
            return;
        }
        TPanel* button = this->*command->Button;
        button->OnMouseDown(button, TMouseButton::mbLeft, Shift, 0, 0);
        return;
    }
    if (Key == 'O' && modifiers == ssCtrl) {
        Key = keyNone;
        OpenShortcutActivated();
        return;
    }
    if (modifiers != 0)
        return;
    if (Key == '-' || Key == '+' || Key == '=') {
        Speed->SetPosition(Speed->Position() + (Key == '-' ? -1 : 1));
        Key = keyNone;
        return;
    }
    if (const std::optional<GridStep> step = ArrowStep(Key)) {
        MoveFocusRing(step->Columns, step->Rows);
        Key = keyNone;
        return;
    }
    if (Key == keySpace || Key == keyReturn) {
        // Until an arrow key has shown the ring there is nothing to pick.
        if (FocusRingShown)
            PickSlot(FocusSlot);
        Key = keyNone;
    }
}

void TForm1::FormKeyUp(TKey& Key, TShiftState Shift)
{
    if (const ToolbarKey* command = FindToolbarKey(Key)) {
        Key = keyNone;
        if (command->Button == nullptr)
            return;
        TPanel* button = this->*command->Button;
        button->OnMouseUp(button, TMouseButton::mbLeft, Shift, 0, 0);
    }
}

// The press drew its panel pressed. The key came up in another program, so the panel comes back up
// and its command does not run.
void TForm1::FormKeyLost(TKey Key)
{
    if (const ToolbarKey* command = FindToolbarKey(Key); command != nullptr && command->Button != nullptr)
        (this->*command->Button)->SetBevelOuter(TBevelCut::bvRaised);
}
