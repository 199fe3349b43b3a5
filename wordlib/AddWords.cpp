/*
 * Weighs a learner's word file against the game's working list and its supply of new words, works
 * out where the new entries would go, and saves them. WeighWordFile gathers all the later steps
 * need in an offer, both lists as read included. ForecastAdding and AddWords both go through
 * PlaceOffer, which works in memory, so what is foretold is what gets written. AddWords writes
 * from the lists inside the offer and does not read them again, so an offer must be used before
 * either list changes on disk. The Describe functions turn offers and results into sentences.
 */
#include "wordlib/AddWords.h"

#include "platform/system/FileBytes.h"
#include "platform/system/PlatformError.h"
#include "platform/system/RunTime.h"
#include "platform/system/StringList.h"
#include "wordlib/CountText.h"
#include "wordlib/DataFileSeeding.h"
#include "wordlib/Dealing.h"
#include "wordlib/DealtPositions.h"
#include "wordlib/GlyphCode.h"
#include "wordlib/LearnerFile.h"
#include "wordlib/StressMarks.h"
#include "wordlib/WordListFile.h"
#include "wordlib/WordListFormat.h"
#include "wordlib/WordPackField.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <utility>

namespace {

// What the game shows of a text: a list made by another program may carry blanks the importer
// trims, or a stress mark on ё that it drops.
std::string ShownText(const std::string& glyphs)
{
    return PlainFieldText(DecodeGlyphs(glyphs));
}

// The entries met so far, found again as WeighWordFile tells.
class PresentEntries {
public:
    // The order is a ranking: Find compares these values and prefers the lowest, so Working has to
    // stay first and WordFile last.
    enum class Where { Working, Supply, WordFile };
    struct Place {
        Where List;
        std::size_t Position;
    };

    // Files the entry under its word without stress marks and its meaning, so spellings that
    // differ only in their marks land under one key and Find can compare them. The same word with
    // another meaning is a different entry.
    void Add(const PackEntry& entry, Where list, std::size_t position)
    {
        const std::string word = ShownText(entry.Glyphs.Word);
        const std::string plain = WithoutStressMarks(word);
        met_[{plain, ShownText(entry.Glyphs.Meaning)}].push_back({word, plain == word, {list, position}});
    }

    // The same entry met first in the working list, else first in the supply, else in the word file.
    std::optional<Place> Find(const PackEntry& entry) const
    {
        const std::string word = ShownText(entry.Glyphs.Word);
        const std::string plain = WithoutStressMarks(word);
        const auto found = met_.find({plain, ShownText(entry.Glyphs.Meaning)});
        if (found == met_.end())
            return std::nullopt;
        std::optional<Place> best;
        for (const Met& met : found->second) {
            // Spellings match when their marks agree or when either has none. Given the same
            // meaning, "замок" matches both "за́мок" and "замо́к", but those two do not match each
            // other.
            const bool same = met.Word == word || met.Unmarked || plain == word;
            // The strict comparison keeps the entry added first within a list, which is the lowest
            // position, as WeighWordFile adds each list from its start.
            if (same && (!best || met.At.List < best->List))
                best = met.At;
        }
        return best;
    }

private:
    // Word keeps its stress marks, which the key has lost; Unmarked says that it had none to lose.
    struct Met {
        std::string Word;
        bool Unmarked;
        Place At;
    };
    // By word without stress marks and meaning.
    std::map<std::pair<std::string, std::string>, std::vector<Met>> met_;
};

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
        // The lines are turned into the bytes a file would hold and parsed from there, so a list
        // not yet made passes the same checks as one read from disk.
        TStringList made;
        made.SetText(WordListBytes(NewWordListLines(name, demoList).Text()));
        contents = WordListContentsOf(made, fileName, fault);
    }
    if (!contents) {
        // The empty contents only let the weighing go on. The fault recorded here makes AddWords
        // throw, so they are not written over the game's list.
        faults.push_back(fault);
        return {};
    }
    // The list could be read, so its contents are still returned for the comparison; the reasons
    // recorded here are what stops the addition.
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
    // The files are those AddWords lines up: the supply, then the working list if it changes, then
    // the supply again if entries were brought forward. This test has to come first, since two
    // replaced files are the whole addition when there were only two.
    if (replaced == files)
        return "The words were added all the same, but a power cut before the disk has them may still undo that.";
    // Two of three: only the closing rewrite of the supply is missing, and the supply written
    // first still holds the entries brought forward.
    if (replaced == 2) {
        const std::size_t brought = added.BroughtForward;
        return "The words were added all the same, but the " + EntriesText(brought) + " brought forward "
               + OneOrMany(brought, "stands", "stand") + " in the new words as well.";
    }
    // From here on only the first write of the supply stands.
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

namespace {

// A word file as the learner has it: a word pack in one of the character sets Russian text comes
// in, or one of the game's own word lists, read as the game reads it.
WordPack ReadLearnersWords(std::string_view bytes)
{
    WordPack pack;
    // Asked before the character set is looked at, because a game list holds its words in glyph
    // code and is not text for ReadLearnerFile.
    if (IsGameWordList(bytes)) {
        TStringList list;
        list.SetText(std::string(bytes));
        std::string fault;
        auto contents = WordListContentsOf(list, "the word file", fault);
        pack.Entries = std::move(contents->Entries);
        pack.Notes.push_back("read as one of the game's own word lists, each entry with how often it was shown");
        return pack;
    }
    LearnerFileText text = ReadLearnerFile(bytes);
    if (text.Refusal) {
        pack.Fault = EntryFault {1, *text.Refusal};
        return pack;
    }
    pack = ReadWordPack(text.Utf8, {});
    // How the bytes were read is told before what was noticed in the pack made from them.
    pack.Notes.insert(pack.Notes.begin(), text.Notes.begin(), text.Notes.end());
    return pack;
}

// Entries whose word shows the learner no stress where it needs one, as the word tool's `import`
// and `say` count them.
std::size_t UnmarkedWords(const std::vector<PackEntry>& entries)
{
    // An entry counts once, however many places in its word lack a mark.
    return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(), [](const PackEntry& entry) {
        return !StressMarkingOf(DecodeGlyphs(entry.Glyphs.Word)).Unmarked.empty();
    }));
}

} // namespace

// Writes nothing. Each readable entry of the file ends in exactly one of Fresh, Waiting and
// AlreadyPresent. When the file is refused whole, the offer returns with that fault alone and the
// game's lists are not read.
WordFileOffer WeighWordFile(std::string_view bytes, const std::string& directory)
{
    WordFileOffer offer;
    offer.Directory = directory;
    const WordPack pack = ReadLearnersWords(bytes);
    if (pack.Fault) {
        offer.Faults.push_back(pack.Fault->Line > 1 ? pack.Fault->Describe() : pack.Fault->Message);
        return offer;
    }
    // Bad entries do not stop the others: they are only reported, and the rest of the pack is
    // weighed.
    offer.Refused = pack.BadEntries;
    offer.Notes = pack.Notes;
    if (const std::size_t unmarked = UnmarkedWords(pack.Entries); unmarked > 0)
        offer.Notes.push_back(std::to_string(unmarked) + " of " + std::to_string(pack.Entries.size()) + " words "
                              + OneOrMany(unmarked, "carries", "carry") + " no stress mark: "
                              + OneOrMany(unmarked, "it is", "they are") + " shown without one and spoken with the "
                              "speech engine's own stress");

    TStringList demoList;
    demoList.LoadFromFile(DemoListResource);
    offer.Working = ReadGameList(directory, WorkingList, demoList, offer.Faults);
    offer.Supply = ReadGameList(directory, NewWordsList, demoList, offer.Faults);
    // Asked only when no fault was found so far: a list that could not be read came back empty and
    // would be called too short as well.
    if (offer.Faults.empty() && offer.Working.Entries.size() < static_cast<std::size_t>(LeastWorkingEntries))
        offer.Faults.push_back("\"" + DataFileIn(directory, WorkingList) + "\" holds "
                               + EntriesText(offer.Working.Entries.size()) + "; the game deals a level only from "
                               + std::to_string(LeastWorkingEntries) + " or more");

    PresentEntries present;
    for (const auto& [list, where] : {std::pair(&offer.Working, PresentEntries::Where::Working),
                                      std::pair(&offer.Supply, PresentEntries::Where::Supply)}) {
        for (std::size_t position = 0; position < list->Entries.size(); ++position)
            present.Add(list->Entries[position], where, position);
    }
    // One flag for each supply position, so that a waiting entry is claimed once. If the file
    // names the entry at position 4 twice, the first line makes it Waiting and the second counts
    // as AlreadyPresent; without the flag it would be placed twice.
    std::vector<bool> waiting(offer.Supply.Entries.size());
    for (const PackEntry& entry : pack.Entries) {
        const auto found = present.Find(entry);
        if (!found) {
            offer.Fresh.push_back(entry);
            // Remembered at once, so that a repeat further down the file is found and not added
            // again. The position 0 is a filler, as only positions in the supply are looked at.
            present.Add(entry, PresentEntries::Where::WordFile, 0);
        } else if (found->List == PresentEntries::Where::Supply && !waiting[found->Position]) {
            waiting[found->Position] = true;
            offer.Waiting.push_back({entry, found->Position});
        } else {
            offer.AlreadyPresent.push_back(entry);
        }
    }
    return offer;
}

// Works on its own copies of both lists, so the caller's stay as they were. NewWords puts all
// fresh entries at the supply's end. PlayNow swaps them into the working list, likeliest positions
// first. If there were 5 such positions and 7 fresh entries, 5 would go into the working list, 2
// to the supply's front and the 5 displaced ones to its end.
PlacedEntries PlaceEntries(std::vector<PackEntry> working, std::vector<PackEntry> supply,
                           const std::vector<PackEntry>& fresh, AddPlacement placement)
{
    PlacedEntries placed;
    placed.PlacedInWorking.assign(working.size(), false);
    auto next = fresh.begin();
    if (placement == AddPlacement::PlayNow) {
        std::vector<std::pair<std::size_t, PackEntry>> madeRoom;
        // The positions are used unchecked, so working must reach as far as they do; a list with
        // fewer than LeastWorkingEntries is given a fault when the offer is weighed.
        for (const std::size_t position : PositionsByChanceOfDeal()) {
            if (next == fresh.end())
                break;
            // The new entry goes in and the old one comes out whole, with the position it held, so
            // the working list keeps its length.
            madeRoom.emplace_back(position, std::exchange(working[position], *next++));
            placed.PlacedInWorking[position] = true;
        }
        placed.Added.ToDealtPositions = madeRoom.size();
        placed.Added.ToSupplyFront = static_cast<std::size_t>(fresh.end() - next);
        supply.insert(supply.begin(), next, fresh.end());
        // Nothing is left for the supply's end: the count and the insertion below, which serve
        // NewWords, then come to zero.
        next = fresh.end();
        placed.Added.MovedToSupply = madeRoom.size();
        // They go in the order they stood in.
        std::sort(madeRoom.begin(), madeRoom.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [position, entry] : madeRoom)
            supply.push_back(std::move(entry));
    }
    placed.Added.ToSupplyEnd = static_cast<std::size_t>(fresh.end() - next);
    supply.insert(supply.end(), next, fresh.end());
    // Sized after the last insertion, so the flags line up with the finished supply. Displaced
    // entries at its end stay unflagged, since ToSupplyEnd is 0 whenever there are any.
    placed.PlacedInSupply.assign(supply.size(), false);
    std::fill_n(placed.PlacedInSupply.begin(), placed.Added.ToSupplyFront, true);
    std::fill_n(placed.PlacedInSupply.end() - static_cast<std::ptrdiff_t>(placed.Added.ToSupplyEnd),
                placed.Added.ToSupplyEnd, true);
    placed.Working = std::move(working);
    placed.Supply = std::move(supply);
    return placed;
}

namespace {

// The placement of an offer: its fresh entries, and with PlayNow its waiting ones in the order of
// the word file, taken out of the supply.
PlacedEntries PlaceOffer(const WordFileOffer& offer, AddPlacement placement)
{
    // Copies, because the offer has to stay as weighed: it is forecast for both choices first and
    // may then be added.
    std::vector<PackEntry> supply = offer.Supply.Entries;
    std::vector<PackEntry> toPlace = offer.Fresh;
    std::size_t broughtForward = 0;
    if (placement == AddPlacement::PlayNow && !offer.Waiting.empty()) {
        std::vector<std::pair<std::size_t, PackEntry>> byLine;
        for (const PackEntry& entry : offer.Fresh)
            byLine.emplace_back(entry.Line, entry);
        // Supply positions are those of the list as weighed. Entries are flagged first and left
        // out in one pass later, as erasing them one by one would shift the positions still to
        // come.
        std::vector<bool> taken(supply.size());
        for (const WaitingEntry& waiting : offer.Waiting) {
            // The line is the file's but the entry is the supply's own, so what the game already
            // holds for it is kept as it stands.
            byLine.emplace_back(waiting.InFile.Line, supply[waiting.SupplyPosition]);
            taken[waiting.SupplyPosition] = true;
        }
        std::stable_sort(byLine.begin(), byLine.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        toPlace.clear();
        for (auto& [line, entry] : byLine)
            toPlace.push_back(std::move(entry));
        std::vector<PackEntry> left;
        for (std::size_t position = 0; position < supply.size(); ++position) {
            if (!taken[position])
                left.push_back(std::move(supply[position]));
        }
        supply = std::move(left);
        broughtForward = offer.Waiting.size();
    }
    PlacedEntries placed = PlaceEntries(offer.Working.Entries, std::move(supply), toPlace, placement);
    // PlaceEntries takes waiting entries for fresh ones, so their number is added here. Without
    // it, AddWords would not rewrite the supply at the end, and the reports would call them new.
    placed.Added.BroughtForward = broughtForward;
    placed.Added.Showing = ForecastShowing(placed.Working, placed.Supply, placed.PlacedInWorking, placed.PlacedInSupply);
    return placed;
}

} // namespace

AddedWords ForecastAdding(const WordFileOffer& offer, AddPlacement placement)
{
    // The result with all counts at zero, the same as AddWords gives in this case.
    if (!offer.Adds(placement))
        return {};
    return PlaceOffer(offer, placement).Added;
}

AddedWords AddWords(const WordFileOffer& offer, AddPlacement placement)
{
    // Comes before the question of whether there is anything to add, so that a faulty offer raises
    // an error and does not pass for an empty one.
    if (!offer.Faults.empty())
        throw PlatformError(offer.Faults.front());
    if (!offer.Adds(placement))
        return {};
    const PlacedEntries placed = PlaceOffer(offer, placement);
    // The opening lines come from the list itself and NoticeLines only says how many there are, so
    // whatever text stands there is carried over. The list must have at least that many lines.
    const auto notices = [](const WordListContents& list) {
        return std::vector<std::string>(list.Lines.begin(), list.Lines.begin() + NoticeLines().size());
    };
    const std::string supplyName = DataFileIn(offer.Directory, NewWordsList);
    const auto supplyFile = [&](const std::vector<PackEntry>& entries) {
        return ListFile(supplyName, LinesAboveCheckLine(notices(offer.Supply), entries));
    };
    // The supply goes first: it gains every entry that leaves the working list, so that whichever
    // step fails, such an entry stands in one list or in both, never in neither. Entries brought
    // forward leave the supply only once the working list holds them: the supply is replaced a
    // second time, last, so that its failure puts the others back too.
    std::vector<PackEntry> supplyFirst = placed.Supply;
    // The placed supply has already lost these entries, so they are put back at its end for the
    // first write only.
    if (placed.Added.BroughtForward > 0) {
        for (const WaitingEntry& waiting : offer.Waiting)
            supplyFirst.push_back(offer.Supply.Entries[waiting.SupplyPosition]);
    }
    // NewWords gives one file, PlayNow two, and PlayNow with entries brought forward three, the
    // supply being first and last. PartlyAddedText tells from the number replaced which lists have
    // changed, so a change to this order must be made there too.
    std::vector<FileReplacement> files;
    files.push_back(supplyFile(supplyFirst));
    if (placed.Added.ToDealtPositions > 0) {
        // A list with lines after its last whole entry was refused when the offer was weighed.
        files.push_back(ListFile(DataFileIn(offer.Directory, WorkingList),
                                 LinesAboveCheckLine(notices(offer.Working), placed.Working)));
    }
    if (placed.Added.BroughtForward > 0)
        files.push_back(supplyFile(placed.Supply));
    TStringList demoList;
    demoList.LoadFromFile(DemoListResource);
    try {
        // Makes the lists that ReadGameList took as made, from the same demo list. Inside the try,
        // so that a failure here is also reported as nothing added.
        CreateMissingDataFiles(offer.Directory, demoList);
        SaveFilesTogether(files);
    } catch (const PartlySavedError& error) {
        // This handler has to stand before the one for PlatformError, whose message says that
        // nothing was added.
        const std::string text = std::string(error.what()) + ". "
                                 + PartlyAddedText(placed.Added, error.StillReplaced(), files.size(), supplyName);
        // A type of its own lets a caller tell words that are in the lists from an addition that
        // went wrong halfway.
        if (error.AllReplaced())
            throw AddedNotYetOnDisk(text);
        throw PlatformError(text);
    } catch (const PlatformError& error) {
        throw PlatformError(std::string(error.what()) + ". Nothing added.");
    }
    return placed.Added;
}

// The waiting part is left out when it is zero, the other counts are not: ": 9 new, 2 waiting in
// the new words, 1 already present, 0 refused", or without waiting ones ": 9 new, 1 already
// present, 0 refused".
std::string DescribeOffer(const WordFileOffer& offer)
{
    std::string text = EntriesText(offer.Entries()) + ": " + std::to_string(offer.Fresh.size()) + " new, ";
    if (!offer.Waiting.empty())
        text += std::to_string(offer.Waiting.size()) + " waiting in the new words, ";
    return text + std::to_string(offer.AlreadyPresent.size()) + " already present, "
           + std::to_string(offer.Refused.size()) + " refused";
}

std::string DescribeEntry(const PackEntry& entry)
{
    return "line " + std::to_string(entry.Line) + ": " + DecodeGlyphs(entry.Glyphs.Word) + " - "
           + DecodeGlyphs(entry.Glyphs.Meaning);
}

namespace {

// "the first comes up in about 85 levels, the last in about 140 levels".
std::string ShowingText(const ShowingForecast& showing, std::size_t count)
{
    // With a single entry the first is also the last, so one forecast says it all.
    if (count == 1)
        return "it comes up " + LevelsFromNowText(showing.First);
    return "the first comes up " + LevelsFromNowText(showing.First) + ", the last " + LevelsFromNowText(showing.Last);
}

} // namespace

std::vector<std::string> DescribeAdded(const AddedWords& added)
{
    std::vector<std::string> lines;
    // Entries at the supply's front count as going into play too; a later line tells how many of
    // them still wait there.
    const std::size_t toPlay = added.ToDealtPositions + added.ToSupplyFront;
    if (added.ToDealtPositions > 0) {
        std::string line = EntriesText(toPlay) + " " + OneOrMany(toPlay, "goes", "go") + " into play from the next level";
        // BroughtForward is a part of toPlay, not an addition to it. With 40 in the working list,
        // 5 at the supply's front and 10 brought forward, the line speaks of 45 entries: 35 new
        // and 10 brought forward.
        if (added.BroughtForward == toPlay)
            line += ", brought forward from the new words";
        else if (added.BroughtForward > 0)
            line += ": " + std::to_string(toPlay - added.BroughtForward) + " new and "
                    + std::to_string(added.BroughtForward) + " brought forward from the new words";
        lines.push_back(line + ".");
        // The mean number of these entries dealt in one level. For a single entry the mean is its
        // chance of being dealt, so 0.4 is told as 40%; for several it is told as a rounded number
        // of entries.
        const double nextLevel = MeanDealtFromLikeliest(added.ToDealtPositions);
        // The longer of the two texts takes 45 characters at 100%, and snprintf would cut a longer
        // one short.
        char shown[64];
        if (toPlay == 1)
            std::snprintf(shown, sizeof shown, "The next level shows it with a chance of %.0f%%", 100 * nextLevel);
        else
            std::snprintf(shown, sizeof shown, "The next level shows about %.0f of them", nextLevel);
        line = shown;
        if (added.Showing && toPlay > 1)
            line += ", and the last comes up " + LevelsFromNowText(added.Showing->Last);
        lines.push_back(line + ".");
    }
    if (added.MovedToSupply > 0)
        lines.push_back("The " + EntriesText(added.MovedToSupply) + " " + OneOrMany(added.MovedToSupply, "it", "they")
                        + " took the place of moved to the end of the new words, and "
                        + OneOrMany(added.MovedToSupply, "keeps", "keep") + " how often "
                        + OneOrMany(added.MovedToSupply, "it was", "they were") + " shown.");
    if (added.ToSupplyFront > 0)
        lines.push_back("Of these, " + EntriesText(added.ToSupplyFront) + " " + OneOrMany(added.ToSupplyFront, "waits", "wait")
                        + " at the front of the new words, next in line whenever a word has been shown more than "
                        + std::to_string(RetirementLimit) + " times.");
    if (added.ToSupplyEnd > 0) {
        std::string line = EntriesText(added.ToSupplyEnd) + " added to the end of the new words";
        if (added.Showing)
            line += ": " + ShowingText(*added.Showing, added.ToSupplyEnd);
        lines.push_back(line + ".");
    }
    // Counts that are all zero still give one line, so the player does not get an empty report.
    if (lines.empty())
        lines.push_back("No entry added.");
    return lines;
}

// Each choice is placed in full to get its forecast, and nothing is written. A choice that would
// add nothing gets no line.
std::vector<std::string> DescribeChoices(const WordFileOffer& offer)
{
    std::vector<std::string> lines;
    if (offer.Adds(AddPlacement::PlayNow)) {
        const AddedWords now = ForecastAdding(offer, AddPlacement::PlayNow);
        // The same sum as in DescribeAdded, so the number promised here is the number reported
        // afterwards.
        const std::size_t count = now.ToDealtPositions + now.ToSupplyFront;
        std::string line = "Play from the next levels: " + EntriesText(count);
        if (now.BroughtForward > 0)
            line += " (" + std::to_string(now.BroughtForward) + " brought forward from the new words)";
        line += " go into play";
        if (now.Showing)
            line += "; " + ShowingText(*now.Showing, count);
        lines.push_back(line + ".");
    }
    if (offer.Adds(AddPlacement::NewWords)) {
        const AddedWords later = ForecastAdding(offer, AddPlacement::NewWords);
        std::string line = "Add to new words: they wait until words in play have been shown more than "
                           + std::to_string(RetirementLimit) + " times";
        // With NewWords all the placed entries go to the supply's end, so ToSupplyEnd is their
        // full number.
        if (later.Showing)
            line += "; " + ShowingText(*later.Showing, later.ToSupplyEnd);
        lines.push_back(line + ".");
    }
    return lines;
}
