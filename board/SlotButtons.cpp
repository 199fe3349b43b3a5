#include "app/PairTable.h"
#include "app/Unit1.h"

#include "platform/accessibility/ScreenReader.h"
#include "platform/components/Image.h"
#include "platform/components/PictureButton.h"
#include "speech/Speech.h"
#include "wordlib/GlyphCode.h"
#include "wordlib/StressMarks.h"

#include <string>

namespace {

// Where a slot stands, so that a screen reader tells the face-down buttons apart: "left 3".
std::string SlotPlace(int slot)
{
    return (slot < SlotsPerColumn ? "left " : "right ") + std::to_string(slot % SlotsPerColumn + 1);
}
}

void TForm1::InitSlotButtons()
{
    for (int slot = 0; slot < 16; ++slot) {
        auto* button = new TPictureButton(Butts, ButtonRects[static_cast<std::size_t>(slot)]);
        button->OnPress = [this, slot] { PickSlot(slot); };
        SlotButtons[static_cast<std::size_t>(slot)] = button;
        NameSlotFaceDown(slot);
    }
}

// A speech engine stresses a word best by its own dictionary, and misplaces the stress of a
// marked one. The marked form is not offered as well: a screen reader speaks a description right
// after the name, and would say the word a second time, wrongly stressed. The place comes with the
// word, so that a word and its meaning, level with each other in the study phase, pair by ear.
// A Russian word that the game's own voice says is left out, or the player would hear it twice.
void TForm1::NameSlotFaceUp(int slot, const std::string& word)
{
    FaceUp[static_cast<std::size_t>(slot)] = true;
    const bool voiced = slot < SlotsPerColumn && OwnVoiceSaysWords();
    SlotButtons[static_cast<std::size_t>(slot)]->SetName(voiced ? SlotPlace(slot)
                                                                : WithoutStressMarks(word) + ", " + SlotPlace(slot));
}

void TForm1::NameSlotFaceDown(int slot)
{
    FaceUp[static_cast<std::size_t>(slot)] = false;
    const std::string state = Present[static_cast<std::size_t>(slot)] ? "hidden, " : "cleared, ";
    SlotButtons[static_cast<std::size_t>(slot)]->SetName(state + SlotPlace(slot));
}

bool TForm1::OwnVoiceSaysWords() const
{
    return SpeechOn() && !OwnVoiceUnheard && ScreenReaderRunning();
}

void TForm1::RenameFaceUpWords()
{
    for (int slot = 0; slot < SlotsPerColumn; ++slot)
        if (FaceUp[static_cast<std::size_t>(slot)])
            NameSlotFaceUp(slot, DecodeGlyphs(SlotWord(Words, slot)));
}

void TForm1::PickSlot(int slot)
{
    const TRect r = ButtonRects[static_cast<std::size_t>(slot)];
    ButtsMouseUp(Butts, TMouseButton::mbLeft, 0, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}
