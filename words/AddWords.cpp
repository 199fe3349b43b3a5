/*
 * Adds the entries of a word pack to the game's working list and its list of new words.
 * WeighWordFile reads the pack and both lists and sorts the pack's entries into fresh, already
 * present and refused ones. AddWords takes that offer, has PlaceEntries work out the new lists in
 * memory and only then writes files, so an offer with faults changes nothing there. The Describe
 * functions turn the offer, a single entry or the resulting counts into text.
 */
#include "words/AddWords.h"

#include "platform/FileBytes.h"
#include "platform/PlatformError.h"
#include "platform/StringList.h"
#include "words/Dealing.h"
#include "words/CountText.h"
#include "words/DealtPositions.h"
#include "words/EnsureWordFiles.h"
#include "words/GlyphCode.h"
#include "words/WordListFile.h"
#include "words/WordListFormat.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

using EntryKey = std::pair<std::string, std::string>;

// Word and meaning are compared together, in glyph codes, so a known word with a different meaning
// counts as a new entry.
EntryKey KeyOf(const PackEntry& entry)
{
    return {entry.Glyphs.Word, entry.Glyphs.Meaning};
}

// Reads one of the game's word lists, adding to faults why the game would refuse it.
WordListContents ReadGameList(const std::string& fileName, std::vector<std::string>& faults)
{
    std::string fault;
    auto contents = ReadWordListContents(fileName, fault);
    // An unreadable list leaves its fault behind and comes back empty, so the caller can go on to
    // collect the faults of the other list too.
    if (!contents) {
        faults.push_back(fault);
        return {};
    }
    for (const std::string& reason : AppendingFaults(*contents))
        faults.push_back("\"" + fileName + "\": " + reason);
    return std::move(*contents);
}

// The file's bytes for a list of lines, with its fresh check line.
FileReplacement ListFile(const std::string& fileName, const std::vector<std::string>& lines)
{
    TStringList list;
    for (const std::string& line : lines)
        list.Append(line);
    return {fileName, WordListBytes(list.Text())};
}

} // namespace

WordFileOffer WeighWordFile(std::string_view utf8, const std::string& directory)
{
    WordFileOffer offer;
    offer.Directory = directory;
    const WordPack pack = ReadWordPack(utf8, {});
    // A pack that can't be read as a whole ends the weighing here, before the directory is
    // touched.
    if (pack.Fault) {
        offer.Faults.push_back(pack.Fault->Describe());
        return offer;
    }
    offer.Refused = pack.BadEntries;

    // Comes before the reading, so that missing lists can first be created from the demo list.
    TStringList demoList;
    demoList.LoadFromFile(DemoListResource);
    CreateMissingDataFiles(directory, demoList);
    offer.Working = ReadGameList(DataFileIn(directory, WorkingList), offer.Faults);
    offer.Supply = ReadGameList(DataFileIn(directory, NewWordsList), offer.Faults);
    // Checked only when both lists were read without a fault: an unreadable list has no entries
    // and would be reported a second time as too short.
    if (offer.Faults.empty() && offer.Working.Entries.size() < static_cast<std::size_t>(LeastWorkingEntries))
        offer.Faults.push_back("\"" + DataFileIn(directory, WorkingList) + "\" holds "
                               + EntriesText(offer.Working.Entries.size()) + "; the game deals a level only from "
                               + std::to_string(LeastWorkingEntries) + " or more");

    std::set<EntryKey> present;
    for (const WordListContents* list : {&offer.Working, &offer.Supply}) {
        for (const PackEntry& entry : list->Entries)
            present.insert(KeyOf(entry));
    }
    // The insert both tests and records the key, so repeats inside the pack are caught as well. If
    // the lists hold A and the pack holds A, B, B, then Fresh gets one B, and AlreadyPresent gets
    // A and the second B.
    for (const PackEntry& entry : pack.Entries) {
        if (present.insert(KeyOf(entry)).second)
            offer.Fresh.push_back(entry);
        else
            offer.AlreadyPresent.push_back(entry);
    }
    return offer;
}

// Works on its own copies of the lists and touches no file. With PlayNow, three dealt positions
// and five fresh entries, the first three replace the entries there, the other two go before the
// old supply, and the three displaced ones go after it. With any other placement the working list
// stays as it is and all five go to the end of the supply.
PlacedEntries PlaceEntries(std::vector<PackEntry> working, std::vector<PackEntry> supply,
                           const std::vector<PackEntry>& fresh, AddPlacement placement)
{
    PlacedEntries placed;
    auto next = fresh.begin();
    if (placement == AddPlacement::PlayNow) {
        std::vector<PackEntry> madeRoom;
        for (std::size_t position = 0; position < working.size() && next != fresh.end(); ++position) {
            if (!IsDealtPosition(position))
                continue;
            // Swapping in place keeps the working list's length and the positions of its other
            // entries.
            madeRoom.push_back(std::exchange(working[position], *next++));
            ++placed.Added.ToDealtPositions;
        }
        placed.Added.ToSupplyFront = static_cast<std::size_t>(fresh.end() - next);
        supply.insert(supply.begin(), next, fresh.end());
        // Leaves nothing for the append below, which both placements run through.
        next = fresh.end();
        placed.Added.MovedToSupply = madeRoom.size();
        supply.insert(supply.end(), madeRoom.begin(), madeRoom.end());
    }
    placed.Added.ToSupplyEnd = static_cast<std::size_t>(fresh.end() - next);
    supply.insert(supply.end(), next, fresh.end());
    placed.Working = std::move(working);
    placed.Supply = std::move(supply);
    return placed;
}

// Builds on the lists as they were read for the offer and doesn't read the files again, so the
// offer must still match what is on disk.
AddedWords AddWords(const WordFileOffer& offer, AddPlacement placement)
{
    if (!offer.Faults.empty())
        throw PlatformError(offer.Faults.front());
    if (offer.Fresh.empty())
        return {};
    const PlacedEntries placed = PlaceEntries(offer.Working.Entries, offer.Supply.Entries, offer.Fresh, placement);
    const auto notices = [](const WordListContents& list) {
        // The notice lines at the top are carried over as they stand in the file; Lines must hold
        // at least as many as NoticeLines().
        return std::vector<std::string>(list.Lines.begin(), list.Lines.begin() + NoticeLines().size());
    };
    std::vector<FileReplacement> files;
    if (placed.Added.ToDealtPositions > 0) {
        // A list with lines after its last whole entry was refused when the offer was weighed.
        files.push_back(
            ListFile(DataFileIn(offer.Directory, WorkingList), LinesAboveCheckLine(notices(offer.Working), placed.Working)));
    }
    // Written in either case: each fresh entry either lands in the supply itself or pushes a
    // working entry into it.
    files.push_back(
        ListFile(DataFileIn(offer.Directory, NewWordsList), LinesAboveCheckLine(notices(offer.Supply), placed.Supply)));
    // Both files go into one call because displaced entries leave one list for the other; saving
    // the working list alone would lose them.
    SaveFilesTogether(files);
    return placed.Added;
}

std::string DescribeOffer(const WordFileOffer& offer)
{
    return EntriesText(offer.Entries()) + ": " + std::to_string(offer.Fresh.size()) + " new, "
           + std::to_string(offer.AlreadyPresent.size()) + " already present, " + std::to_string(offer.Refused.size())
           + " refused";
}

std::string DescribeEntry(const PackEntry& entry)
{
    return "line " + std::to_string(entry.Line) + ": " + DecodeGlyphs(entry.Glyphs.Word) + " - "
           + DecodeGlyphs(entry.Glyphs.Meaning);
}

// Counts of zero give no line, so the empty result AddWords returns for an offer without fresh
// entries reads "No entry added."
std::vector<std::string> DescribeAdded(const AddedWords& added)
{
    std::vector<std::string> lines;
    if (added.ToDealtPositions > 0)
        lines.push_back(EntriesText(added.ToDealtPositions)
                        + " added to the working list, where they are played from the next level on.");
    if (added.MovedToSupply > 0)
        lines.push_back("The " + EntriesText(added.MovedToSupply)
                        + " they took the place of moved to the end of the new words, with their seen-counts.");
    if (added.ToSupplyFront > 0)
        lines.push_back(EntriesText(added.ToSupplyFront)
                        + " added to the front of the new words: they come next when a word retires.");
    if (added.ToSupplyEnd > 0)
        lines.push_back(EntriesText(added.ToSupplyEnd)
                        + " added to the end of the new words: each enters play when a word of the working list "
                          "has been shown more than "
                          + std::to_string(RetirementLimit) + " times.");
    if (lines.empty())
        lines.push_back("No entry added.");
    return lines;
}
