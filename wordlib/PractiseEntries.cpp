/*
 * Moves chosen entries onto the working-list positions likeliest to be dealt next, and puts the
 * outcome into sentences. PractiseEntries has WeighWordFile sort the request into fresh, waiting
 * and already present entries, works out both new lists in memory, and only then replaces the
 * files together. Placing is an exchange: what a placed entry pushes out goes to a place another
 * one left or to the front of the supply, so no working entry is dropped. DescribePractised works
 * from the resulting counts alone.
 */
#include "wordlib/PractiseEntries.h"

#include "platform/system/FileBytes.h"
#include "platform/system/PlatformError.h"
#include "platform/system/StringList.h"
#include "wordlib/AddWords.h"
#include "wordlib/CountText.h"
#include "wordlib/DealtPositions.h"
#include "wordlib/GlyphCode.h"
#include "wordlib/WordListFile.h"
#include "wordlib/WordListFormat.h"
#include "wordlib/WordPackField.h"
#include "wordlib/DataFileSeeding.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

namespace {

// Compares entries by their decoded plain texts, so a stored entry matches a requested one
// whatever its seen-count.
ShownEntry KeyOf(const PackEntry& entry)
{
    return { PlainFieldText(DecodeGlyphs(entry.Glyphs.Word)), PlainFieldText(DecodeGlyphs(entry.Glyphs.Meaning)) };
}

// The lines handed to WordListBytes hold no check line, as LinesAboveCheckLine leaves it out.
FileReplacement ListFile(
    const std::string& fileName, const std::vector<std::string>& notices, const std::vector<PackEntry>& entries)
{
    TStringList list;
    for (const std::string& line : LinesAboveCheckLine(notices, entries))
        list.Append(line);
    return { fileName, WordListBytes(list.Text()) };
}

// Keeps the notice lines as they were read from the list itself; the list must hold at least that
// many lines.
std::vector<std::string> Notices(const WordListContents& list)
{
    return { list.Lines.begin(), list.Lines.begin() + NoticeLines().size() };
}

} // namespace

PractisedEntries PractiseEntries(const std::vector<ShownEntry>& entries, const std::string& directory)
{
    PractisedEntries practised;
    // The entries as a word file, so that those that retired are converted as "add" converts them.
    std::vector<PackEntry> asFile;
    // Guards against a pair asked for twice, which would otherwise claim two positions.
    std::set<ShownEntry> seen;
    for (const auto& [word, meaning] : entries) {
        const GlyphEncoding encodedWord = EncodeGlyphs(word);
        const GlyphEncoding encodedMeaning = EncodeGlyphs(meaning);
        // The order of the tests matters: an entry that cannot be encoded never reaches the set,
        // so it counts as left out each time, while a repeated good one is skipped without being
        // counted.
        if (encodedWord.Fault || encodedMeaning.Fault || !seen.insert({ word, meaning }).second) {
            practised.LeftOut += encodedWord.Fault || encodedMeaning.Fault ? 1 : 0;
            continue;
        }
        PackEntry entry;
        entry.Glyphs.Word = encodedWord.Bytes;
        entry.Glyphs.Meaning = encodedMeaning.Bytes;
        asFile.push_back(entry);
    }
    const WordFileOffer offer = WeighWordFile(WritePackText(asFile, {}), directory);
    if (!offer.Faults.empty())
        throw PlatformError(offer.Faults.front());
    practised.LeftOut += offer.Refused.size();

    std::vector<PackEntry> working = offer.Working.Entries;
    std::vector<PackEntry> supply = offer.Supply.Entries;
    std::map<ShownEntry, std::size_t> inWorking;
    // Runs from the back so that, where two entries have the same texts, the lowest position is
    // the one remembered.
    for (std::size_t position = working.size(); position-- > 0;)
        inWorking[KeyOf(working[position])] = position;

    // Each entry to practise, in order, and where it stands now.
    struct Practised {
        // Its line in the word file: the order asked for.
        std::size_t Order;
        // Copied from the list that holds the entry, so its seen-count travels with it.
        PackEntry Entry;
        // Both positions are those before anything moves. Both empty marks an entry that neither
        // list holds.
        std::optional<std::size_t> WorkingPosition;
        std::optional<std::size_t> SupplyPlace;
    };
    std::vector<Practised> toPlace;
    for (const PackEntry& entry : offer.Fresh)
        toPlace.push_back({ entry.Line, entry, std::nullopt, std::nullopt });
    // The entry comes from the supply rather than from the request, which carries no seen-count.
    for (const WaitingEntry& entry : offer.Waiting)
        toPlace.push_back({entry.InFile.Line, supply[entry.SupplyPosition], std::nullopt, entry.SupplyPosition});
    for (const PackEntry& entry : offer.AlreadyPresent) {
        if (const auto found = inWorking.find(KeyOf(entry)); found != inWorking.end())
            toPlace.push_back({entry.Line, working[found->second], found->second, std::nullopt});
    }
    // Back in the order asked for: the first entries get the likeliest positions.
    std::stable_sort(
        toPlace.begin(), toPlace.end(), [](const Practised& a, const Practised& b) { return a.Order < b.Order; });
    // Those asked for last drop out when there are more entries than dealt positions.
    if (toPlace.size() > DealtPositionCount)
        toPlace.resize(DealtPositionCount);
    // Leaves before any file is created or written; LeftOut still reaches the caller.
    if (toPlace.empty())
        return practised;

    const auto& likeliest = PositionsByChanceOfDeal();
    // As many targets as entries: each entry already on one keeps it, which leaves exactly as many
    // open targets as there are entries still waiting for one.
    std::set<std::size_t> targets(likeliest.begin(), likeliest.begin() + static_cast<std::ptrdiff_t>(toPlace.size()));
    std::set<std::size_t> taken;
    std::vector<std::size_t> vacated;
    std::vector<const Practised*> waiting;
    for (const Practised& entry : toPlace) {
        if (entry.WorkingPosition && targets.count(*entry.WorkingPosition)) {
            taken.insert(*entry.WorkingPosition);
            continue;
        }
        // This position is no target, so it becomes free once its entry has been placed elsewhere.
        if (entry.WorkingPosition)
            vacated.push_back(*entry.WorkingPosition);
        waiting.push_back(&entry);
    }
    std::map<std::size_t, PackEntry> displaced;
    auto next = waiting.begin();
    // Walks from the likeliest position down, so the first waiting entry gets the best open
    // target.
    for (std::size_t position : likeliest) {
        if (next == waiting.end())
            break;
        if (!targets.count(position) || taken.count(position))
            continue;
        // The old entry has to be saved before the next line overwrites it. The map also puts the
        // displaced entries in position order for the refilling below.
        displaced.emplace(position, working[position]);
        working[position] = (*next)->Entry;
        // Counted only on placing, so a retired entry cut by the limit above is not reported as
        // back.
        practised.BroughtBack += !(*next)->WorkingPosition && !(*next)->SupplyPlace ? 1 : 0;
        ++next;
    }
    // The places the placed entries left take the entries they displaced, in position order; the
    // rest of those go to the front of the new words.
    std::sort(vacated.begin(), vacated.end());
    // Cannot run out while places are refilled: every vacated place belongs to an entry that
    // displaced another. With A already on a target, B elsewhere in the working list and C
    // retired, two entries are displaced; one fills B's old place and the other goes to the front
    // of the supply.
    auto move = displaced.begin();
    for (std::size_t position : vacated) {
        // Overwrites only the old copy of an entry that already stands on its target.
        working[position] = move->second;
        ++move;
    }
    std::vector<PackEntry> front;
    for (; move != displaced.end(); ++move)
        front.push_back(move->second);
    practised.Placed = toPlace.size();
    practised.MovedToSupplyFront = front.size();

    std::vector<PackEntry> supplyWithAll = front;
    supplyWithAll.insert(supplyWithAll.end(), supply.begin(), supply.end());
    std::vector<std::size_t> takenFromSupply;
    for (const Practised& entry : toPlace) {
        // Supply places were counted before the displaced entries went in front, so they shift by
        // that many: with two in front, place 5 becomes 7.
        if (entry.SupplyPlace)
            takenFromSupply.push_back(front.size() + *entry.SupplyPlace);
    }
    // Highest place first, because each erase moves the later entries down. Erasing 7 and then 2
    // hits the right ones; the other way round, 7 would mean the entry after it.
    std::sort(takenFromSupply.rbegin(), takenFromSupply.rend());
    std::vector<PackEntry> supplyAfter = supplyWithAll;
    for (std::size_t place : takenFromSupply)
        supplyAfter.erase(supplyAfter.begin() + static_cast<std::ptrdiff_t>(place));

    const std::string supplyName = DataFileIn(directory, NewWordsList);
    TStringList demoList;
    demoList.LoadFromFile(DemoListResource);
    CreateMissingDataFiles(directory, demoList);
    // Entries move both ways, so the new words are written twice: first holding every entry they
    // had and every entry that leaves the working list, so that whichever step stands replaced
    // nothing is in neither list; once the working list holds the entries taken from them, without
    // those. All three go together, so that a failure of the last puts the others back rather than
    // leaving the entries taken in both lists.
    std::vector<FileReplacement> files = { ListFile(supplyName, Notices(offer.Supply), supplyWithAll),
        ListFile(DataFileIn(directory, WorkingList), Notices(offer.Working), working) };
    // With nothing taken from the supply, the first writing of it is already the final one.
    if (!takenFromSupply.empty())
        files.push_back(ListFile(supplyName, Notices(offer.Supply), supplyAfter));
    try {
        SaveFilesTogether(files);
    } catch (const PartlySavedError& error) {
        // With all files replaced, neither of the messages below would be true, so the error goes
        // on unchanged.
        if (error.AllReplaced())
            throw;
        throw PlatformError(std::string(error.what())
            + ". The word lists are partly replaced: every entry stands in at least one of them, some in both.");
    } catch (const PlatformError& error) {
        throw PlatformError(std::string(error.what()) + ". Nothing changed.");
    }
    return practised;
}

// Each sentence depends on its own count, so the closing "No entry to practise." appears only when
// all of them are 0; a request with nothing but unshowable entries gets the sentence about those
// instead.
std::vector<std::string> DescribePractised(const PractisedEntries& practised)
{
    std::vector<std::string> lines;
    if (practised.Placed > 0) {
        char shown[48];
        std::snprintf(shown, sizeof shown, "%.1f of them on average", MeanDealtFromLikeliest(practised.Placed));
        lines.push_back(EntriesText(practised.Placed) + " placed where the next levels are likeliest to deal "
            + OneOrMany(practised.Placed, "it", "them") + ": the very next level shows " + shown + ".");
    }
    if (practised.BroughtBack > 0)
        lines.push_back(EntriesText(practised.BroughtBack) + " had retired and "
            + OneOrMany(practised.BroughtBack, "is", "are") + " back in play, unseen.");
    if (practised.MovedToSupplyFront > 0)
        lines.push_back("The " + EntriesText(practised.MovedToSupplyFront) + " "
            + OneOrMany(practised.MovedToSupplyFront, "it", "they")
            + " took the place of moved to the front of the new words, with "
            + OneOrMany(practised.MovedToSupplyFront, "its seen-count", "their seen-counts") + ".");
    if (practised.LeftOut > 0)
        lines.push_back(EntriesText(practised.LeftOut) + " the game cannot show left out.");
    if (lines.empty())
        lines.push_back("No entry to practise.");
    return lines;
}
