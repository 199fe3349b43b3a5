#include "app/PairTable.h"
#include "app/Unit1.h"

#include "platform/components/Application.h"
#include "platform/system/RunTime.h"
#include "windows/Unit5.h"
#include "wordlib/LevelDealing.h"
#include "words/VerifyWordList.h"

#include <algorithm>
#include <string>

namespace {

// What the dealing found on its way, told as it would have been told there: the quit first, then
// the notice, whose show handler runs before either list is written.
void TellWhatTheDealingFound(const DealtLevel& dealt)
{
    if (dealt.FailedTest)
        QuitForFailedTest();
    if (dealt.NewWordsRanOut)
        NoWords->Show();
}

} // namespace

void TForm1::DealWords()
{
    LevelDealing dealing;
    try {
        dealing.Deal();
    } catch (...) {
        TellWhatTheDealingFound(dealing.Dealt());
        throw;
    }
    TellWhatTheDealingFound(dealing.Dealt());
    const std::string notOnDisk = dealing.Write();

    // Filled only now, so an abandoned dealing leaves the previous level's pairs whole.
    const DealtLevel& dealt = dealing.Dealt();
    std::copy(dealt.Retired.begin(), dealt.Retired.end(), DealtRetired.begin());
    for (int row = 0; row < RowsDealt; ++row) {
        const auto& [word, meaning] = dealt.Pairs[static_cast<std::size_t>(row)];
        Words.SetCells(LeftWord, row, word);
        Words.SetCells(RightWord, row, meaning);
        Words.SetCells(LeftKey, row, IntToStr(row));
        Words.SetCells(RightKey, row, IntToStr(row));
    }
    // Both lists were written, so the level is played; the player hears of the risk once, over the
    // level's words once they are drawn.
    if (!notOnDisk.empty())
        Application->WhenHandlersReturn(
            [notOnDisk] { Application->ShowMessage(notOnDisk + ". The level is dealt all the same."); });
}
