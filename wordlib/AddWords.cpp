#include "wordlib/AddWords.h"

#include "platform/system/FileBytes.h"
#include "platform/system/PlatformError.h"
#include "platform/system/RunTime.h"
#include "platform/system/StringList.h"
#include "wordlib/CountText.h"
#include "wordlib/Dealing.h"
#include "wordlib/DealtPositions.h"
#include "wordlib/GlyphCode.h"
#include "wordlib/WordListFile.h"
#include "wordlib/WordListFormat.h"
#include "wordlib/WordPackField.h"
#include "words/EnsureWordFiles.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <set>
#include <utility>

namespace {

using EntryKey = std::pair<std::string, std::string>;

// What the game shows of a text: a list made by another program may carry blanks the importer
// trims, or a stress mark on ё that it drops.
std::string ShownText(const std::string& glyphs)
{
    return PlainFieldText(DecodeGlyphs(glyphs));
}

EntryKey KeyOf(const PackEntry& entry)
{
    return {ShownText(entry.Glyphs.Word), ShownText(entry.Glyphs.Meaning)};
}

// Reads one of the game's word lists, adding to faults why the game would refuse it. A missing
// list is taken as the game would make it at its start, without making it.
WordListContents ReadGameList(const std::string& directory, const char* name, const TStringList& demoList,
                              std::vector<std::string>& faults)
{
    const std::string fileName = DataFileIn(directory, name);
    std::string fault;
    std::optional<WordListContents> contents;
    if (FileExists(fileName)) {
        contents = ReadWordListContents(fileName, fault);
    } else {
        TStringList made;
        made.SetText(WordListBytes(NewWordListLines(name, demoList).Text()));
        contents = WordListContentsOf(made, fileName, fault);
    }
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

// What an addition whose files were left partly replaced changed: the supply, replaced first,
// holds what it gained; the working list, when replaced too, its new entries. When it was not, the
// entries meant for it are in neither list.
std::string PartlyAddedText(const AddedWords& added, std::size_t replaced, std::size_t files,
                            const std::string& supplyName)
{
    if (replaced == files)
        return "The words were added all the same, but a power cut before the disk has them may still undo that.";
    std::string text = "\"" + supplyName + "\" was written all the same: it holds ";
    if (added.ToSupplyFront > 0)
        text += "the " + EntriesText(added.ToSupplyFront) + " new at its front, and ";
    const std::size_t moved = added.MovedToSupply;
    text += "at its end the " + EntriesText(moved) + " " + OneOrMany(moved, "that was", "that were")
            + " to make room in the working list, " + OneOrMany(moved, "which stands", "which stand")
            + " there too. The working list is as it was: the " + EntriesText(added.ToDealtPositions)
            + " meant for it " + OneOrMany(added.ToDealtPositions, "was", "were") + " not added.";
    return text;
}

} // namespace

WordFileOffer WeighWordFile(std::string_view utf8, const std::string& directory)
{
    WordFileOffer offer;
    offer.Directory = directory;
    const WordPack pack = ReadWordPack(utf8, {});
    if (pack.Fault) {
        offer.Faults.push_back(pack.Fault->Describe());
        return offer;
    }
    offer.Refused = pack.BadEntries;

    TStringList demoList;
    demoList.LoadFromFile(DemoListResource);
    offer.Working = ReadGameList(directory, WorkingList, demoList, offer.Faults);
    offer.Supply = ReadGameList(directory, NewWordsList, demoList, offer.Faults);
    if (offer.Faults.empty() && offer.Working.Entries.size() < static_cast<std::size_t>(LeastWorkingEntries))
        offer.Faults.push_back("\"" + DataFileIn(directory, WorkingList) + "\" holds "
                               + EntriesText(offer.Working.Entries.size()) + "; the game deals a level only from "
                               + std::to_string(LeastWorkingEntries) + " or more");

    std::set<EntryKey> present;
    for (const WordListContents* list : {&offer.Working, &offer.Supply}) {
        for (const PackEntry& entry : list->Entries)
            present.insert(KeyOf(entry));
    }
    for (const PackEntry& entry : pack.Entries) {
        if (present.insert(KeyOf(entry)).second)
            offer.Fresh.push_back(entry);
        else
            offer.AlreadyPresent.push_back(entry);
    }
    return offer;
}

PlacedEntries PlaceEntries(std::vector<PackEntry> working, std::vector<PackEntry> supply,
                           const std::vector<PackEntry>& fresh, AddPlacement placement)
{
    PlacedEntries placed;
    auto next = fresh.begin();
    if (placement == AddPlacement::PlayNow) {
        std::vector<std::pair<std::size_t, PackEntry>> madeRoom;
        for (const std::size_t position : PositionsByChanceOfDeal()) {
            if (next == fresh.end())
                break;
            madeRoom.emplace_back(position, std::exchange(working[position], *next++));
        }
        placed.Added.ToDealtPositions = madeRoom.size();
        placed.Added.ToSupplyFront = static_cast<std::size_t>(fresh.end() - next);
        supply.insert(supply.begin(), next, fresh.end());
        next = fresh.end();
        placed.Added.MovedToSupply = madeRoom.size();
        // They go in the order they stood in.
        std::sort(madeRoom.begin(), madeRoom.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [position, entry] : madeRoom)
            supply.push_back(std::move(entry));
    }
    placed.Added.ToSupplyEnd = static_cast<std::size_t>(fresh.end() - next);
    supply.insert(supply.end(), next, fresh.end());
    placed.Working = std::move(working);
    placed.Supply = std::move(supply);
    return placed;
}

AddedWords AddWords(const WordFileOffer& offer, AddPlacement placement)
{
    if (!offer.Faults.empty())
        throw PlatformError(offer.Faults.front());
    if (offer.Fresh.empty())
        return {};
    const PlacedEntries placed = PlaceEntries(offer.Working.Entries, offer.Supply.Entries, offer.Fresh, placement);
    const auto notices = [](const WordListContents& list) {
        return std::vector<std::string>(list.Lines.begin(), list.Lines.begin() + NoticeLines().size());
    };
    const std::string supplyName = DataFileIn(offer.Directory, NewWordsList);
    // The supply goes first: it gains every entry that leaves the working list, so that whichever
    // step fails, such an entry stands in one list or in both, never in neither.
    std::vector<FileReplacement> files;
    files.push_back(ListFile(supplyName, LinesAboveCheckLine(notices(offer.Supply), placed.Supply)));
    if (placed.Added.ToDealtPositions > 0) {
        // A list with lines after its last whole entry was refused when the offer was weighed.
        files.push_back(ListFile(DataFileIn(offer.Directory, WorkingList),
                                 LinesAboveCheckLine(notices(offer.Working), placed.Working)));
    }
    TStringList demoList;
    demoList.LoadFromFile(DemoListResource);
    try {
        CreateMissingDataFiles(offer.Directory, demoList);
        SaveFilesTogether(files);
    } catch (const PartlySavedError& error) {
        throw PlatformError(std::string(error.what()) + ". "
                            + PartlyAddedText(placed.Added, error.StillReplaced(), files.size(), supplyName));
    } catch (const PlatformError& error) {
        throw PlatformError(std::string(error.what()) + ". Nothing added.");
    }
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

std::vector<std::string> DescribeAdded(const AddedWords& added)
{
    std::vector<std::string> lines;
    if (added.ToDealtPositions > 0) {
        const std::size_t count = added.ToDealtPositions;
        const double mean = MeanDealtFromLikeliest(count);
        char shown[32];
        if (count == 1)
            std::snprintf(shown, sizeof shown, "it with a chance of %.0f%%", 100 * mean);
        else
            std::snprintf(shown, sizeof shown, "%.1f of them on average", mean);
        lines.push_back(EntriesText(count) + " added to the working list, where " + OneOrMany(count, "it is", "they are")
                        + " played from the next levels on: the very next level shows " + shown + ".");
    }
    if (added.MovedToSupply > 0)
        lines.push_back("The " + EntriesText(added.MovedToSupply) + " " + OneOrMany(added.MovedToSupply, "it", "they")
                        + " took the place of moved to the end of the new words, with "
                        + OneOrMany(added.MovedToSupply, "its seen-count", "their seen-counts") + ".");
    if (added.ToSupplyFront > 0)
        lines.push_back(EntriesText(added.ToSupplyFront) + " added to the front of the new words: "
                        + OneOrMany(added.ToSupplyFront, "it comes", "they come") + " next when a word retires.");
    if (added.ToSupplyEnd > 0)
        lines.push_back(EntriesText(added.ToSupplyEnd)
                        + " added to the end of the new words: each enters play when a word of the working list "
                          "has been shown more than "
                          + std::to_string(RetirementLimit) + " times.");
    if (lines.empty())
        lines.push_back("No entry added.");
    return lines;
}
