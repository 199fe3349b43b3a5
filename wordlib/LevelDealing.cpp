#include "wordlib/LevelDealing.h"

#include "platform/system/FileBytes.h"
#include "platform/system/PlatformError.h"
#include "platform/system/RunTime.h"
#include "wordlib/CountText.h"
#include "wordlib/WordListFile.h"

#include <cstdint>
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

void LevelDealing::Deal()
{
    list_ = ReadWordList(WorkingList);
    dealt_.FailedTest = !PassesIntegrityTest(list_, WorkingList);
    const int entries = (list_.Count() - 3) / 3;
    if (entries < LeastWorkingEntries)
        throw DataFileError(WorkingList, "it holds " + EntriesText(static_cast<std::size_t>(entries))
                                             + "; a level is dealt from at least " + IntToStr(LeastWorkingEntries)
                                             + ".");
    const auto shuffledFrom = ShuffleEntries(list_);

    for (int row = 0; row < RowsDealt; ++row) {
        const int line = EntryLine(row);
        dealt_.Pairs[static_cast<std::size_t>(row)] = {list_.Strings(line), list_.Strings(line + 1)};
        const int readFrom = EntryLine(shuffledFrom[static_cast<std::size_t>(row)]);
        const std::int32_t seen = RaisedSeenCount(list_.Strings(line + 2), readFrom + 3);
        list_.SetStrings(line + 2, IntToStr(seen));
        if (seen > RetirementLimit) {
            // With the new words used up, the entry stays where it is.
            const bool retired = RetireEntry(list_, row, supply_);
            dealt_.FailedTest = dealt_.FailedTest || supply_.FailedTest();
            dealt_.Retired[static_cast<std::size_t>(row)] = retired;
            dealt_.NewWordsRanOut = dealt_.NewWordsRanOut || !retired;
        }
    }
}

std::string LevelDealing::Write()
{
    // The working list goes first: it gains the entries taken from the supply, so that whichever
    // write fails, each of them stands in one file or in both, never in neither.
    std::vector<FileReplacement> files {{WorkingList, WordListBytes(list_.Text())}};
    if (auto supplyFile = supply_.Replacement())
        files.push_back(std::move(*supplyFile));
    try {
        SaveFilesTogether(files);
    } catch (const PartlySavedError& error) {
        if (!error.AllReplaced())
            throw PlatformError(std::string(error.what()) + ". " + PartlyWrittenText(supply_.Taken()));
        return error.what();
    }
    return {};
}
