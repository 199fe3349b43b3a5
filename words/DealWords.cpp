#include "app/PairTable.h"
#include "app/Unit1.h"

#include "platform/components/Application.h"
#include "platform/system/FileBytes.h"
#include "platform/system/PlatformError.h"
#include "platform/system/RunTime.h"
#include "wordlib/CountText.h"
#include "wordlib/Dealing.h"
#include "wordlib/WordListFile.h"
#include "words/VerifyWordList.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// fileLine counts from 1, in the file as it was read, before the shuffle.
std::int32_t RaisedSeenCount(const std::string& seenCount, int fileLine)
{
    std::int32_t count = 0;
    try {
        count = StrToInt(seenCount);
    } catch (const ConvertError& error) {
        throw DataFileError(WorkingList, fileLine, std::string("the seen-count ") + error.what());
    }
    // A count at the top of the range wraps round rather than overflowing.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(count) + 1u);
}

// The working list was replaced and the supply was not, nor could the working list be put back.
std::string PartlyWrittenText(int taken)
{
    const std::size_t entries = static_cast<std::size_t>(taken);
    return "\"" + std::string(WorkingList) + "\" was written all the same, with the " + EntriesText(entries) + " taken from \""
           + NewWordsList + "\", which " + OneOrMany(entries, "still holds it", "still holds them")
           + " too: nothing is lost, but " + OneOrMany(entries, "it stands", "they stand")
           + " in both lists. The level was not dealt.";
}

} // namespace

void TForm1::DealWords()
{
    TStringList list = ReadWordList(WorkingList);
    VerifyWordList(list, WorkingList);
    const int entries = (list.Count() - 3) / 3;
    if (entries < LeastWorkingEntries)
        throw DataFileError(WorkingList, "it holds " + EntriesText(static_cast<std::size_t>(entries))
                                             + "; a level is dealt from at least " + IntToStr(LeastWorkingEntries)
                                             + ".");
    const auto shuffledFrom = ShuffleEntries(list);

    PendingSupply supply;
    std::array<std::array<std::string, 2>, RowsDealt> dealt;
    std::array<bool, RowsDealt> retired{};
    for (int row = 0; row < RowsDealt; ++row) {
        const int line = EntryLine(row);
        // The level shows the entry as dealt, even when it is retired right after.
        dealt[static_cast<std::size_t>(row)] = {list.Strings(line), list.Strings(line + 1)};
        const int readFrom = EntryLine(shuffledFrom[static_cast<std::size_t>(row)]);
        const std::int32_t seen = RaisedSeenCount(list.Strings(line + 2), readFrom + 3);
        list.SetStrings(line + 2, IntToStr(seen));
        if (seen > RetirementLimit) {
            const int takenBefore = supply.Taken();
            RetireEntry(list, row, supply);
            // With the new words used up, the entry stays where it is.
            retired[static_cast<std::size_t>(row)] = supply.Taken() > takenBefore;
        }
    }

    // The working list goes first: it gains the entries taken from the supply, so that whichever
    // write fails, each of them stands in one file or in both, never in neither.
    std::vector<FileReplacement> files {{WorkingList, WordListBytes(list.Text())}};
    if (auto supplyFile = supply.Replacement())
        files.push_back(std::move(*supplyFile));
    std::string notOnDisk;
    try {
        SaveFilesTogether(files);
    } catch (const FolderSyncError& error) {
        notOnDisk = error.what();
    } catch (const PartlySavedError& error) {
        if (!error.AllReplaced())
            throw PlatformError(std::string(error.what()) + ". " + PartlyWrittenText(supply.Taken()));
        notOnDisk = error.what();
    }

    // Filled only now, so an abandoned dealing leaves the previous level's pairs whole.
    std::copy(retired.begin(), retired.end(), DealtRetired.begin());
    for (int row = 0; row < RowsDealt; ++row) {
        const auto& [word, meaning] = dealt[static_cast<std::size_t>(row)];
        Words.SetCells(LeftWord, row, word);
        Words.SetCells(RightWord, row, meaning);
        Words.SetCells(LeftKey, row, IntToStr(row));
        Words.SetCells(RightKey, row, IntToStr(row));
    }
    // Both lists were written, so the level is played; the player hears of the risk once.
    if (!notOnDisk.empty())
        Application->ShowMessage(notOnDisk + ". The level is dealt all the same.");
}
