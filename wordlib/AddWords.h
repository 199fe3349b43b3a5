#pragma once

#include "platform/system/PlatformError.h"
#include "wordlib/EntryConversion.h"
#include "wordlib/ShowingForecast.h"
#include "wordlib/WordListContents.h"
#include "wordlib/WordPack.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where the entries of a learner's word file go.
enum class AddPlacement {
    // The end of the supply: each enters play when an entry of the working list retires.
    NewWords,
    // The working list's dealt positions, those the next level start is likeliest to deal first,
    // so that they are played from the next levels on; the entries there move to the end of the
    // supply and the rest of the new ones go to its front. Entries of the word file that wait in
    // the supply already are brought forward with them.
    PlayNow,
};

// An entry of the word file that the supply holds already.
struct WaitingEntry {
    // As the word file has it, with its line there.
    PackEntry InFile;
    // Where it stands in the supply; the supply's own entry is the one brought forward.
    std::size_t SupplyPosition = 0;
};

// A word file weighed against the game's two word lists, before anything is written.
struct WordFileOffer {
    std::string Directory;
    // Every entry of the word file is fresh, waiting in the supply, already present or refused.
    std::vector<PackEntry> Fresh;
    std::vector<WaitingEntry> Waiting;
    // In the working list, or on an earlier line of the word file.
    std::vector<PackEntry> AlreadyPresent;
    std::vector<EntryFault> Refused;
    // Why nothing can be added at all: the word file cannot be read, or the game would refuse
    // one of its own files. Empty when the fresh entries can be added.
    std::vector<std::string> Faults;
    // How the file was read, for the learner: its character set, a header row left out, words
    // mended or without stress marks.
    std::vector<std::string> Notes;

    WordListContents Working;
    WordListContents Supply;

    std::size_t Entries() const { return Fresh.size() + Waiting.size() + AlreadyPresent.size() + Refused.size(); }
    // Whether the placement has anything to do.
    bool Adds(AddPlacement placement) const
    {
        return Faults.empty() && (!Fresh.empty() || (placement == AddPlacement::PlayNow && !Waiting.empty()));
    }
};

// Reads the word file (see ReadLearnerFile; one of the game's own word lists is read as the game
// reads it) and the game's word lists in the directory (empty: the current
// one); a missing list is taken as the game would make it at its start, without making it. An
// entry is the same as another when both have the same meaning and the same word as the game shows
// them, or the same word but for stress marks where one of the two carries none: за́мок and замо́к
// stay two. An entry the working list holds, or an earlier line of the word file, is already
// present; one the supply holds is waiting. Raises PlatformError when a file cannot be read.
WordFileOffer WeighWordFile(std::string_view bytes, const std::string& directory);

// Raised by AddWords when every list was written but their folder could not be synced: the words
// are added, only a power cut may still undo that.
class AddedNotYetOnDisk : public PlatformError {
public:
    using PlatformError::PlatformError;
};

struct AddedWords {
    std::size_t ToDealtPositions = 0;
    std::size_t ToSupplyFront = 0;
    std::size_t ToSupplyEnd = 0;
    // Entries of the working list that made room and went to the end of the supply.
    std::size_t MovedToSupply = 0;
    // Of those placed, the ones that waited in the supply already.
    std::size_t BroughtForward = 0;
    // Roughly when the entries placed first come up on the board.
    std::optional<ShowingForecast> Showing;
};

struct PlacedEntries {
    std::vector<PackEntry> Working;
    std::vector<PackEntry> Supply;
    // Which positions of the two lists hold the entries placed.
    std::vector<bool> PlacedInWorking;
    std::vector<bool> PlacedInSupply;
    AddedWords Added;
};

// Puts the fresh entries into the two lists' entries; the working list holds LeastWorkingEntries or
// more, as a weighed offer without Faults does. Nothing of either list is lost: an entry that makes
// room in the working list keeps its seen-count at the end of the supply. Added.Showing is left
// unset: ForecastShowing on the result tells it.
PlacedEntries PlaceEntries(std::vector<PackEntry> working, std::vector<PackEntry> supply,
                           const std::vector<PackEntry>& fresh, AddPlacement placement);

// Adds the offer's fresh entries, and with PlayNow brings its waiting ones forward, making the
// game's missing files first, and writes both word lists together, the supply first; an offer that
// Adds nothing writes nothing. Whatever step fails, every entry the game had stands in at least one
// of the two lists, and PlatformError is raised, naming the file that failed with the system's
// reason and saying what changed; so it is for an offer with Faults.
AddedWords AddWords(const WordFileOffer& offer, AddPlacement placement);

// What the placement would do, without writing anything.
AddedWords ForecastAdding(const WordFileOffer& offer, AddPlacement placement);

// For the learner: "12 entries: 7 new, 2 waiting in the new words, 1 already present, 2 refused".
std::string DescribeOffer(const WordFileOffer& offer);

// What each placement would do, one sentence each, for a learner about to choose.
std::vector<std::string> DescribeChoices(const WordFileOffer& offer);

// "line 4: дом - house": where an entry stands in the word file and what it says.
std::string DescribeEntry(const PackEntry& entry);

// What an addition did, for the learner: one sentence a line.
std::vector<std::string> DescribeAdded(const AddedWords& added);
