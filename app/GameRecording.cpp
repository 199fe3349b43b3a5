#include "app/PairTable.h"
#include "app/Unit1.h"

#include "platform/components/Panel.h"
#include "platform/system/RunTime.h"

#include <algorithm>
#include <chrono>

namespace {
std::int64_t SecondsSinceEpoch()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}
}

void TForm1::RecordDeal()
{
    if (!RecordingGame) {
        PlayedGame = GameRecord{};
        PlayedGame.StartedAt = SecondsSinceEpoch();
        PlayedGame.Mode = Untimed ? PlayMode::Untimed : PlayMode::Timed;
        RecordingGame = true;
    }
    RecordedEntryOfKey.clear();
    // Fresh from the dealing, row by row: the scramble has not moved the left column yet.
    for (int row = 0; row < SlotsPerColumn; ++row) {
        RecordedEntryOfKey[Words.Cells(LeftKey, row)] = PlayedGame.Entries.size();
        PlayedGame.Entries.push_back(
            {.Word = Words.Cells(LeftWord, row), .Meaning = Words.Cells(RightWord, row), .Level = Level, .Reveals = 0,
             .PickedWith = {}, .Found = false, .Retired = DealtRetired[static_cast<std::size_t>(row)]});
    }
}

void TForm1::RecordPlayBegun()
{
    if (!RecordingGame)
        return;
    for (const auto& [key, index] : RecordedEntryOfKey)
        PlayedGame.Entries[index].Played = true;
}

void TForm1::RecordReveal(int slot)
{
    if (const auto entry = RecordedEntryOfKey.find(SlotKey(Words, slot)); entry != RecordedEntryOfKey.end())
        ++PlayedGame.Entries[entry->second].Reveals;
}

void TForm1::RecordPair(bool paired, const std::array<std::string, 2>& keysRevealed)
{
    const int left = std::min(Picks[0], Picks[1]);
    const int right = std::max(Picks[0], Picks[1]);
    const std::string& word = SlotWord(Words, left);
    const std::string& meaning = SlotWord(Words, right);
    const auto entryOf = [this](int slot) -> DealtEntryOutcome* {
        const auto entry = RecordedEntryOfKey.find(SlotKey(Words, slot));
        return entry == RecordedEntryOfKey.end() ? nullptr : &PlayedGame.Entries[entry->second];
    };
    if (!paired) {
        if (DealtEntryOutcome* entry = entryOf(left))
            entry->PickedWith.push_back(meaning);
        if (DealtEntryOutcome* entry = entryOf(right))
            entry->PickedWith.push_back(word);
        return;
    }
    // The pair rule has given both buttons the key of the entry they show. A button that took it
    // from a look-alike was revealed as the entry it was dealt to: the reveal goes with the key,
    // or both entries would read as revealed again when each was found at its first try.
    DealtEntryOutcome* found = entryOf(left);
    for (std::size_t pick = 0; pick < keysRevealed.size(); ++pick) {
        const auto revealedAs = RecordedEntryOfKey.find(keysRevealed[pick]);
        if (found != nullptr && revealedAs != RecordedEntryOfKey.end()
            && &PlayedGame.Entries[revealedAs->second] != found) {
            --PlayedGame.Entries[revealedAs->second].Reveals;
            ++found->Reveals;
        }
    }
    if (found != nullptr)
        found->Found = true;
}

void TForm1::RecordGameEnd()
{
    if (!RecordingGame)
        return;
    RecordingGame = false;
    PlayedGame.SecondsPlayed = std::max<std::int64_t>(0, SecondsSinceEpoch() - PlayedGame.StartedAt);
    PlayedGame.Score = StrToInt(ScoreView->Caption());
    PlayedGame.Level = Level;
    LastGame = PlayedGame;
    RecordInHistory(PlayedGame);
}

void TForm1::RecordGameFinished()
{
    if (RecordingGame)
        PlayedGame.Finished = true;
    RecordGameEnd();
}

void TForm1::FormClose()
{
    RecordGameEnd();
}
