/*
 * Shuffles a word list held as lines, three to an entry, and replaces its entries from the supply
 * of new words. PendingSupply reads that supply on the first TakeEntry and only counts what is
 * taken; the file changes in Write, and Restore can put its old bytes back.
 */
#include "words/Dealing.h"

#include "platform/FileBytes.h"
#include "platform/PlatformError.h"
#include "platform/Random.h"
#include "windows/Unit5.h"
#include "words/WordListFile.h"

#include <numeric>
#include <utility>

namespace {

void SwapEntries(TStringList& list, int a, int b)
{
    for (int i = 0; i < 3; ++i) {
        std::string line = list.Strings(EntryLine(a) + i);
        list.SetStrings(EntryLine(a) + i, list.Strings(EntryLine(b) + i));
        list.SetStrings(EntryLine(b) + i, std::move(line));
    }
}

} // namespace

// Each pass carries one entry along the walk, and each entry it meets drops back to the position
// visited before. With step 3 the carried entry goes to 0, 3, 6 and so on. The result gives, for
// each position, where its entry stood at the start.
std::array<int, LeastWorkingEntries> ShuffleEntries(TStringList& list)
{
    std::array<int, LeastWorkingEntries> from;
    std::iota(from.begin(), from.end(), 0);
    int current = ShuffleStart;
    for (int pass = 0; pass < ShufflePasses; ++pass) {
        const int step = Random() % 4 + 1;
        for (int g = 0; g < WalkBound; g += step) {
            SwapEntries(list, current, g);
            std::swap(from[static_cast<std::size_t>(current)], from[static_cast<std::size_t>(g)]);
            current = g;
        }
    }
    return from;
}

std::optional<std::array<std::string, 3>> PendingSupply::TakeEntry()
{
    if (!lines_) {
        TStringList read = ReadWordList(NewWordsList);
        VerifyWordList(read, NewWordsList);
        // Kept only once verified, so a list that fails is never dealt from.
        lines_ = std::move(read);
    }
    // Taken entries stay in lines_ until Write, so they are subtracted here.
    if (lines_->Count() - 3 * taken_ < LeastSupplyLines)
        return std::nullopt;
    std::array<std::string, 3> entry;
    for (int i = 0; i < 3; ++i)
        entry[static_cast<std::size_t>(i)] = lines_->Strings(EntryLine(taken_) + i);
    ++taken_;
    return entry;
}

void PendingSupply::Write()
{
    if (taken_ == 0)
        return;
    lines_->DeleteRange(EntryLine(0), 3 * taken_);
    // Loaded before the write, so Restore works even if that fails halfway.
    replacedBytes_ = LoadFileBytes(NewWordsList);
    WriteWordList(*lines_, NewWordsList);
}

void PendingSupply::Restore() const
{
    if (!replacedBytes_)
        return;
    try {
        SaveFileBytes(NewWordsList, *replacedBytes_);
    } catch (const FileWriteError& error) {
        throw FileWriteError(
            NewWordsList, "the entries taken from it for the level could not be put back: " + error.Reason());
    }
}

// Without a supply entry the old one stays in place and the notice is shown.
void RetireEntry(TStringList& list, int position, PendingSupply& supply)
{
    const auto entry = supply.TakeEntry();
    if (!entry) {
        NoWords->Show();
        return;
    }
    for (int i = 0; i < 3; ++i)
        list.SetStrings(EntryLine(position) + i, (*entry)[static_cast<std::size_t>(i)]);
}
