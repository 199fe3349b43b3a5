#include "app/GameRules.h"
#include "app/PairRule.h"
#include "app/PairTable.h"
#include "app/Unit1.h"

#include "platform/accessibility/Accessible.h"
#include "platform/components/Panel.h"
#include "platform/system/RunTime.h"
#include "speech/Speech.h"
#include "wordlib/GlyphCode.h"

#include <QPointer>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace {
struct Band {
    std::int32_t First;
    std::int32_t Last;
};

// Each button's rectangle less its top pixel row and left pixel column. Row 0 reaches upward
// without limit, so a press on the board released above it still counts for the top row.
constexpr std::array<Band, 8> RowBands{{
    {std::numeric_limits<std::int32_t>::min(), 44},
    {47, 90},
    {99, 142},
    {145, 188},
    {197, 240},
    {243, 286},
    {295, 338},
    {341, 384},
}};
constexpr std::array<Band, 2> ColumnBands{{{3, 311}, {321, 629}}};

template <std::size_t N>
std::optional<int> FindBand(const std::array<Band, N>& bands, int at)
{
    const auto band = std::find_if(bands.begin(), bands.end(),
                                   [at](const Band& b) { return b.First <= at && at <= b.Last; });
    if (band == bands.end())
        return std::nullopt;
    return static_cast<int>(band - bands.begin());
}

bool InLeftColumn(std::int32_t slot)
{
    return slot < SlotsPerColumn;
}

}

void TForm1::ButtsMouseUp(TObject*, TMouseButton, TShiftState, int X, int Y)
{
    const std::optional<int> row = FindBand(RowBands, Y);
    const std::optional<int> column = FindBand(ColumnBands, X);
    if (!row || !column || PickCount >= 2 || Paused)
        return;
    const int slot = *row + *column * SlotsPerColumn;
    // Cleared buttons and the board outside a game cannot be played: otherwise a cleared pair
    // could be scored again, and the empty pair table scored before the first game.
    if (!Running || !Present[static_cast<std::size_t>(slot)])
        return;
    Picks[static_cast<std::size_t>(PickCount)] = slot;
    ++PickCount;
    HandlePick();
}

void TForm1::HandlePick()
{
    const std::int32_t slot = Picks[static_cast<std::size_t>(PickCount - 1)];
    if (!Hidden) {
        PickCount = 0;
        SpeakSlot(slot);
        return;
    }
    DrawWord(slot);
    SpeakSlot(slot);
    RecordReveal(slot);
    if (WordShowing)
        CheckMatch();
    WordShowing = true;
    ShowTicks = 0;
    UpdateClock();
    Score = AddWrapping(Score, -RevealCost);
    ScoreView->SetCaption(IntToStr(Score));
}

void TForm1::SpeakSlot(int slot)
{
    if (!InLeftColumn(slot))
        return;
    const std::string word = DecodeGlyphs(SlotWord(Words, slot));
    if (!OwnVoiceSaysWords()) {
        Speak(word);
        return;
    }
    HoldAnnouncements();
    Speak(word, [form = QPointer<TForm1>(this)](bool heard) {
        // Unheard, the word goes to the screen reader, whose words have waited for it.
        if (form && !heard && !form->OwnVoiceUnheard) {
            form->OwnVoiceUnheard = true;
            form->RenameFaceUpWords();
        }
        LetGoAnnouncements();
    });
}

void TForm1::CheckMatch()
{
    const bool acrossColumns = InLeftColumn(Picks[0]) != InLeftColumn(Picks[1]);
    const std::int32_t left = std::min(Picks[0], Picks[1]);
    const std::int32_t right = std::max(Picks[0], Picks[1]) - SlotsPerColumn;
    const std::array<std::string, 2> keysRevealed{SlotKey(Words, Picks[0]), SlotKey(Words, Picks[1])};
    const bool paired = acrossColumns && TakePair(Words, Present, left, right);
    if (acrossColumns)
        RecordPair(paired, keysRevealed);
    // Untimed play shows a miss apart from a pair while both words are up.
    if (Untimed && acrossColumns)
        MarkPicks(paired);
    if (!paired) {
        Announce("No pair");
        if (Untimed && acrossColumns)
            SoftBeep();
        return;
    }
    Announce("A pair, " + IntToStr(PairReward) + " points");
    Score = AddWrapping(Score, PairReward);
    ScoreView->SetCaption(IntToStr(Score));
    PairMatched = true;
    Beep();
}

void TForm1::RemoveMatchedPair()
{
    PairMatched = false;
    Present[static_cast<std::size_t>(Picks[0])] = false;
    Present[static_cast<std::size_t>(Picks[1])] = false;
    CheckLevelDone();
}

void TForm1::CheckLevelDone()
{
    // A pair whose display time ends in the tick that ran out of time clears the board of an
    // ended game; that must not start a level and add its bonus to the logged final score.
    if (std::none_of(Present.begin(), Present.end(), [](bool present) { return present; }) && Running)
        StartLevel();
}
