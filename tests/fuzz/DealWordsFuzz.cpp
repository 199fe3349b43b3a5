// DealWords on a working list and a supply made from the input, with the random generator seeded
// from it. A dealing that fails leaves both files as they were; one that succeeds writes lists
// that pass both tests, keeps the working list's length, takes whole entries from the front of
// the supply and puts each, in the order taken, at a dealt position of the working list, and
// deals the keys 0 to 7.
#include "FuzzGame.h"
#include "app/Unit1.h"
#include "platform/system/PlatformError.h"
#include "platform/system/Random.h"
#include "platform/system/RunTime.h"
#include "platform/system/StringList.h"
#include "wordlib/Dealing.h"
#include "wordlib/WordListFile.h"
#include "wordlib/WordListFormat.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::string FileBytes(const char* name)
{
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Mostly well-formed entries, so that the dealing gets past its tests, with seen-counts around
// the retirement limit and now and then a line that is anything at all.
void WriteEntries(FuzzedDataProvider& input, int entries, const char* name)
{
    TStringList list;
    for (const std::string& notice : NoticeLines())
        list.Append(notice);
    for (int i = 0; i < entries; ++i) {
        list.Append(input.ConsumeRandomLengthString(12));
        list.Append(input.ConsumeRandomLengthString(12));
        list.Append(input.ConsumeBool() ? IntToStr(input.ConsumeIntegralInRange(-2, RetirementLimit + 2))
                                        : input.ConsumeRandomLengthString(12));
    }
    WriteWordList(std::move(list), name);
}

std::vector<std::string> Lines(const std::string& bytes)
{
    TStringList list;
    list.SetText(bytes);
    std::vector<std::string> lines;
    for (int i = 0; i < list.Count(); ++i)
        lines.push_back(list.Strings(i));
    return lines;
}

bool PassesTests(std::vector<std::string> lines)
{
    if (lines.empty())
        return false;
    const std::string checkLine = lines.back();
    lines.pop_back();
    return TestWordList(lines, checkLine).Passed();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TForm1& game = FuzzGame();
    ResetFuzzGame();
    FuzzedDataProvider input(data, size);
    RandSeed(input.ConsumeIntegral<std::uint32_t>());
    FeedRandom({});
    WriteEntries(input, input.ConsumeIntegralInRange(LeastWorkingEntries - 2, LeastWorkingEntries + 4), WorkingList);
    WriteEntries(input, input.ConsumeIntegralInRange(0, 4), NewWordsList);
    const std::string working = FileBytes(WorkingList);
    const std::string supply = FileBytes(NewWordsList);

    try {
        game.DealWords();
    } catch (const PlatformError&) {
        FUZZ_ASSERT(FileBytes(WorkingList) == working);
        FUZZ_ASSERT(FileBytes(NewWordsList) == supply);
        return 0;
    }
    const std::vector<std::string> dealtLines = Lines(FileBytes(WorkingList));
    FUZZ_ASSERT(dealtLines.size() == Lines(working).size());
    FUZZ_ASSERT(PassesTests(dealtLines));
    const std::vector<std::string> supplyBefore = Lines(supply);
    const std::vector<std::string> supplyAfter = Lines(FileBytes(NewWordsList));
    const std::size_t taken = supplyBefore.size() - supplyAfter.size();
    FUZZ_ASSERT(taken % 3 == 0);
    // A supply that gave no entry is not written; one that did is written afresh.
    if (taken == 0) {
        FUZZ_ASSERT(FileBytes(NewWordsList) == supply);
    } else {
        FUZZ_ASSERT(PassesTests(supplyAfter));
        // What stays in the supply is its tail, untouched.
        FUZZ_ASSERT(std::equal(supplyAfter.begin() + 3, supplyAfter.end() - 1, supplyBefore.begin() + 3 + taken));
    }
    // Each entry taken replaced a retired one among the rows dealt, in row order.
    std::size_t placed = 0;
    for (int row = 0; row < RowsDealt && placed < taken; ++row) {
        const auto entry = dealtLines.begin() + EntryLine(row);
        if (std::equal(entry, entry + 3, supplyBefore.begin() + EntryLine(0) + static_cast<std::ptrdiff_t>(placed)))
            placed += 3;
    }
    FUZZ_ASSERT(placed == taken);
    for (int row = 0; row < RowsDealt; ++row) {
        FUZZ_ASSERT(game.Words.Cells(2, row) == IntToStr(row));
        FUZZ_ASSERT(game.Words.Cells(3, row) == IntToStr(row));
    }
    return 0;
}
