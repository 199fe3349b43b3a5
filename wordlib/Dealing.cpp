/*
 * Shuffles the working list at a level start and swaps retired entries for new ones. PendingSupply
 * keeps the supply in memory and only counts what is taken; Replacement() then builds the
 * shortened file for the caller to write.
 */
#include "wordlib/Dealing.h"

#include "platform/system/FileBytes.h"
#include "platform/system/PlatformError.h"
#include "platform/system/Random.h"
#include "wordlib/WordListFile.h"

#include <utility>
#include <vector>

std::array<int, LeastWorkingEntries> ShuffleEntries(TStringList& list)
{
    WalkSteps steps {};
    for (int& step : steps)
        step = Random() % 4 + 1;
    const auto from = ShuffledFrom(steps);
    // Strings() raises ListIndexError for a list too short to shuffle.
    std::vector<std::string> before;
    // Copied before any line is written, because a position may be overwritten before its old
    // entry is needed elsewhere.
    for (int line = EntryLine(0); line < EntryLine(LeastWorkingEntries); ++line)
        before.push_back(list.Strings(line));
    for (int position = 0; position < LeastWorkingEntries; ++position) {
        // The copy starts at the first entry, so the three notice lines are not counted here.
        const int fromLine = 3 * from[static_cast<std::size_t>(position)];
        for (int i = 0; i < 3; ++i)
            list.SetStrings(EntryLine(position) + i, std::move(before[static_cast<std::size_t>(fromLine + i)]));
    }
    return from;
}

std::optional<std::array<std::string, 3>> PendingSupply::TakeEntry()
{
    if (!lines_) {
        TStringList read = ReadWordList(NewWordsList);
        failedTest_ = !PassesIntegrityTest(read, NewWordsList);
        lines_ = std::move(read);
    }
    // With 9 lines, two entries can be taken: 9 and then 6 lines remain, but after the second only
    // 3.
    if (lines_->Count() - 3 * taken_ < LeastSupplyLines)
        return std::nullopt;
    std::array<std::string, 3> entry;
    for (int i = 0; i < 3; ++i)
        entry[static_cast<std::size_t>(i)] = lines_->Strings(EntryLine(taken_) + i);
    ++taken_;
    return entry;
}

std::optional<FileReplacement> PendingSupply::Replacement() const
{
    if (taken_ == 0)
        return std::nullopt;
    TStringList left = *lines_;
    left.DeleteRange(EntryLine(0), 3 * taken_);
    return FileReplacement {NewWordsList, WordListBytes(left.Text())};
}

bool RetireEntry(TStringList& list, int position, PendingSupply& supply)
{
    const auto entry = supply.TakeEntry();
    if (!entry)
        return false;
    for (int i = 0; i < 3; ++i)
        list.SetStrings(EntryLine(position) + i, (*entry)[static_cast<std::size_t>(i)]);
    return true;
}
