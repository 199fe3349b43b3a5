#include "app/PairTable.h"
#include "app/Unit1.h"

#include "platform/system/FileBytes.h"
#include "platform/system/PlatformError.h"
#include "platform/system/RunTime.h"
#include "wordlib/CountText.h"
#include "wordlib/Dealing.h"
#include "wordlib/WordListFile.h"

#include <array>
#include <cstdint>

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
    for (int row = 0; row < RowsDealt; ++row) {
        const int line = EntryLine(row);
        // The level shows the entry as dealt, even when it is retired right after.
        dealt[static_cast<std::size_t>(row)] = {list.Strings(line), list.Strings(line + 1)};
        const int readFrom = EntryLine(shuffledFrom[static_cast<std::size_t>(row)]);
        const std::int32_t seen = RaisedSeenCount(list.Strings(line + 2), readFrom + 3);
        list.SetStrings(line + 2, IntToStr(seen));
        if (seen > RetirementLimit)
            RetireEntry(list, row, supply);
    }

    // The supply goes first: should it or the working list fail, the supply is put back, so the
    // taken entries are never missing from both files.
    try {
        supply.Write();
    } catch (const PlatformError&) {
        supply.Restore();
        throw;
    }
    try {
        WriteWordList(list, WorkingList);
    } catch (const FolderSyncError&) {
        // Replaced, only not yet sure to be on the disk: it stands in step with the supply.
        throw;
    } catch (const PlatformError&) {
        supply.Restore();
        throw;
    }

    // Filled only now, so an abandoned dealing leaves the previous level's pairs whole.
    for (int row = 0; row < RowsDealt; ++row) {
        const auto& [word, meaning] = dealt[static_cast<std::size_t>(row)];
        Words.SetCells(LeftWord, row, word);
        Words.SetCells(RightWord, row, meaning);
        Words.SetCells(LeftKey, row, IntToStr(row));
        Words.SetCells(RightKey, row, IntToStr(row));
    }
}
