#include "tools/words/WordsCommands.h"

#include "platform/system/FileBytes.h"
#include "platform/system/FolderLock.h"
#include "platform/system/PlatformError.h"
#include "platform/system/RunTime.h"
#include "speech/SpeechEngine.h"
#include "wordlib/AddWords.h"
#include "wordlib/CountText.h"
#include "wordlib/DataFileSeeding.h"
#include "wordlib/Dealing.h"
#include "wordlib/DealtPositions.h"
#include "wordlib/EntryConversion.h"
#include "wordlib/GameDataDirectory.h"
#include "wordlib/GameLock.h"
#include "wordlib/GlyphCode.h"
#include "wordlib/GlyphStripTable.h"
#include "wordlib/StressMarks.h"
#include "wordlib/WordListContents.h"
#include "wordlib/WordListFile.h"
#include "wordlib/WordListFormat.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <utility>
#include <vector>

namespace {

// An entry at this seen-count or above is close to the retirement limit.
constexpr std::int32_t NearRetirement = 15;

std::string Quoted(const std::string& fileName)
{
    return "\"" + fileName + "\"";
}

// Whether the file is the game's list of that name, whatever name it is given.
bool IsGameList(const std::string& fileName, const char* name)
{
    const auto file = GameFileOf(fileName);
    return file && std::string_view(file->Name) == name;
}

// The entries of a working list that no level is ever dealt from, counted from 1, such as
// "entries 46 to 48 and 50 to 52"; empty when there are none.
std::string NeverDealtEntries(std::size_t entries)
{
    std::vector<std::string> ranges;
    std::size_t position = 0;
    // Positions count from 0 and the text from 1. In the example above, position 45 is the first
    // that is not dealt, and the inner loop moves last on to 47, which gives "46 to 48". The scan
    // resumes at 48, a dealt position, and finds the next range at 49.
    while (position < entries) {
        if (IsDealtPosition(position)) {
            ++position;
            continue;
        }
        std::size_t last = position;
        while (last + 1 < entries && !IsDealtPosition(last + 1))
            ++last;
        ranges.push_back(last == position ? std::to_string(position + 1)
                                          : std::to_string(position + 1) + " to " + std::to_string(last + 1));
        position = last + 1;
    }
    if (ranges.empty())
        return {};
    // A range of one entry is a bare number without a space, so a single "46" reads "entry 46",
    // while "46 to 48" or several ranges take the plural.
    std::string text = ranges.size() == 1 && ranges.front().find(' ') == std::string::npos ? "entry " : "entries ";
    // The last range is joined with "and", those between with commas: "46, 48 and 50 to 52".
    for (std::size_t i = 0; i < ranges.size(); ++i)
        text += (i == 0 ? "" : i + 1 == ranges.size() ? " and " : ", ") + ranges[i];
    return text;
}

// Asks the same IsDealtPosition as NeverDealtEntries, so the count printed beside the ranges
// agrees with them.
std::size_t NeverDealtCount(std::size_t entries)
{
    std::size_t count = 0;
    for (std::size_t position = 0; position < entries; ++position)
        count += IsDealtPosition(position) ? 0 : 1;
    return count;
}

constexpr char GameRunning[] = "Quillmere is running in this folder: close it first, or drop the file on its window.";

// The game's own lock on its files in the directory (empty: the current one), held while the tool
// changes them, so that a game started meanwhile leaves them alone. Nothing, after saying so,
// while a game runs there: the game rewrites its lists at every level and would undo the change.
std::unique_ptr<TFolderLock> LockGameFiles(const std::string& directory, std::ostream& err)
{
    std::string holder;
    if (auto lock = TakeGameLock(directory, &holder))
        return lock;
    if (holder == WordToolName)
        err << "Another " << WordToolName
            << " is changing the game's files in this folder: run it again once that is done.\n";
    else
        err << GameRunning << "\n";
    return nullptr;
}

// The game's lock when the file is one of its files, and an empty one when it is none; nothing,
// after saying so, while a game runs where the file lies.
std::optional<std::unique_ptr<TFolderLock>> LockGameFileOf(const std::string& fileName, std::ostream& err)
{
    const auto gameFile = GameFileOf(fileName);
    if (!gameFile)
        return std::unique_ptr<TFolderLock>();
    auto lock = LockGameFiles(gameFile->Directory, err);
    if (!lock)
        return std::nullopt;
    return lock;
}

constexpr char AddNowHint[] = "\"quillmere-words add --now FILE\" puts new words where levels are dealt from";

// Raises FileOpenError. Returns nothing when the file is not a word list, and says so on err.
std::optional<WordListContents> ReadListContents(const std::string& fileName, std::ostream& err)
{
    std::string fault;
    auto contents = ReadWordListContents(fileName, fault);
    if (!contents)
        err << fault << "\n";
    return contents;
}

std::optional<std::string> ReadBytes(const std::string& fileName, std::ostream& err)
{
    try {
        return LoadFileBytes(fileName);
    } catch (const FileOpenError& error) {
        err << "quillmere-words: cannot read " << Quoted(fileName) << ": " << error.Reason() << ".\n";
        return std::nullopt;
    }
}

// The entries' lines, each followed by CR LF, go below those already in the list or the notice lines.
int ImportInto(const ImportRequest& request, std::string entryLines, std::size_t added, std::ostream& out,
               std::ostream& err)
{
    std::string linesAbove;
    const auto appendLine = [&linesAbove](const std::string& line) { linesAbove += line + "\r\n"; };
    std::size_t kept = 0;
    if (request.Append) {
        const auto contents = ReadListContents(request.List, err);
        if (!contents) {
            err << "Nothing written.\n";
            return ExitFailed;
        }
        const std::vector<std::string> faults = AppendingFaults(*contents);
        if (!faults.empty()) {
            for (const std::string& fault : faults)
                err << Quoted(request.List) << ": " << fault << ".\n";
            err << "The game would refuse " << Quoted(request.List)
                << ", so nothing is appended to it. Import into a new file instead.\n";
            return ExitFailed;
        }
        std::for_each(contents->Lines.begin(), contents->Lines.end(), appendLine);
        kept = contents->Entries.size();
    } else {
        std::for_each(NoticeLines().begin(), NoticeLines().end(), appendLine);
    }

    const std::size_t total = kept + added;
    if (IsGameList(request.List, WorkingList) && total < static_cast<std::size_t>(LeastWorkingEntries)) {
        err << Quoted(request.List) << " is the game's working list, which needs at least " << LeastWorkingEntries
            << " entries to deal a level; it would hold " << total
            << ". Nothing written. Import them into the new words " << Quoted(NewWordsList) << ", or add more.\n";
        return ExitFailed;
    }
    entryLines.insert(0, linesAbove);
    WriteWordListText(std::move(entryLines), request.List);

    out << Quoted(request.List) << " now holds " << EntriesText(total);
    if (request.Append)
        out << ", " << added << " of them added";
    out << ".\n";
    if (total < static_cast<std::size_t>(LeastWorkingEntries) && !IsGameList(request.List, NewWordsList))
        out << "That is enough for the new words " << Quoted(NewWordsList) << "; a working list needs at least "
            << LeastWorkingEntries << ".\n";
    if (IsGameList(request.List, WorkingList))
        err << "warning: " << Quoted(request.List) << ": " << NeverDealtEntries(total) << " ("
            << EntriesText(NeverDealtCount(total)) << ") "
            << OneOrMany(NeverDealtCount(total), "is", "are")
            << " never dealt: levels are dealt from entries 1 to "
            << WalkBound << " and " << ShuffleStart + 1 << " only. " << AddNowHint << ".\n";
    return ExitPassed;
}

// The game says such words stressed as the speech engine reads them, right or not.
void ReportStressMarking(std::size_t unmarked, std::size_t markedTwice, std::ostream& out)
{
    if (unmarked == 0 && markedTwice == 0)
        return;
    out << "Stress marks: " << unmarked << " " << OneOrMany(unmarked, "word carries", "words carry")
        << " none and " << markedTwice << " more than one; the game says "
        << OneOrMany(unmarked + markedTwice, "it", "them") << " stressed as the speech engine reads "
        << OneOrMany(unmarked + markedTwice, "it", "them") << ".\n";
}

// A seen-count that is no number stops the dealing of the entry; in the working list the game reads
// only those of the entries it deals.
void ReportSeenCounts(const WordListContents& contents, bool workingList, std::ostream& out,
                      std::vector<std::string>& faults, std::vector<std::string>& notes)
{
    std::size_t unseen = 0;
    std::size_t seen = 0;
    std::int32_t mostSeen = 0;
    std::size_t near = 0;
    std::size_t due = 0;
    std::size_t negative = 0;
    for (std::size_t position = 0; position < contents.Entries.size(); ++position) {
        const PackEntry& entry = contents.Entries[position];
        std::int32_t count = 0;
        try {
            count = StrToInt(entry.SeenCount);
        } catch (const ConvertError& error) {
            const std::string where = "line " + std::to_string(entry.Line + 2) + ": the seen-count \""
                                      + entry.SeenCount + "\" is "
                                      + (error.OutOfRange() ? "out of range" : "not a whole number");
            if (workingList && !IsDealtPosition(position))
                notes.push_back(where + ", but the entry is never dealt, so the game never reads it");
            else
                faults.push_back(where + ", which stops the game's dealing once the entry is dealt");
            continue;
        }
        if (count < 0)
            ++negative;
        else if (count == 0)
            ++unseen;
        else if (count < NearRetirement) {
            ++seen;
            mostSeen = std::max(mostSeen, count);
        }
        else if (count < RetirementLimit)
            ++near;
        else
            ++due;
    }
    // Each group is named by the bounds of its counts, and the group of words in play by the
    // highest count in it: "1 to 14 times" alone would read as how often they were shown.
    out << "times shown:      " << unseen << " never, " << seen << " from 1 to " << NearRetirement - 1 << " times";
    if (seen > 0)
        out << " (the most is " << mostSeen << ")";
    out << ", " << near << " from " << NearRetirement << " to " << RetirementLimit - 1 << " times, " << due << " "
        << RetirementLimit << " times or more, which make way for new words when next shown";
    if (negative > 0)
        out << ", " << negative << " below 0";
    out << "\n";
}

// The game draws such a text cut off at the button's edges.
void ReportWideTexts(const WordListContents& contents, std::ostream& out)
{
    const auto report = [&out](std::size_t line, const char* side, const std::string& glyphs) {
        const std::int32_t width = GlyphWordWidth(glyphs);
        if (width > ButtonTextWidth)
            out << "too long:         line " << line << ": " << side << " \"" << DecodeGlyphs(glyphs) << "\" "
                << TooLongText(glyphs) << "\n";
    };
    for (const PackEntry& entry : contents.Entries) {
        report(entry.Line, "word", entry.Glyphs.Word);
        report(entry.Line + 1, "meaning", entry.Glyphs.Meaning);
    }
}

} // namespace

int ImportPack(const ImportRequest& request, std::ostream& out, std::ostream& err)
{
    const auto lock = LockGameFileOf(request.List, err);
    if (!lock)
        return ExitFailed;
    auto bytes = ReadBytes(request.Pack, err);
    if (!bytes)
        return ExitFileError;
    // A pack may hold a million entries: each goes straight into the list's text.
    std::string entryLines;
    // The entries take about as many bytes in glyph code as in the pack. Room never written to costs
    // no memory, and the notice lines and check line then fit without a second buffer.
    entryLines.reserve(bytes->size() + 4096);
    std::size_t entries = 0;
    std::size_t unmarked = 0;
    std::size_t markedTwice = 0;
    const WordPack pack = ReadWordPack(*bytes, request.Columns, [&](PackEntry&& entry) {
        const StressMarking marking = StressMarkingOf(DecodeGlyphs(entry.Glyphs.Word));
        unmarked += marking.Unmarked.size();
        markedTwice += marking.MarkedTwice.size();
        for (const std::string* line : {&entry.Glyphs.Word, &entry.Glyphs.Meaning, &entry.SeenCount}) {
            entryLines += *line;
            entryLines += "\r\n";
        }
        ++entries;
    });
    bytes.reset();
    if (pack.Fault) {
        err << request.Pack << ":" << pack.Fault->Line << ": " << pack.Fault->Message << "\nNothing written.\n";
        return ExitFailed;
    }
    for (const EntryFault& bad : pack.BadEntries)
        err << (request.SkipBad ? "skipped " : "") << request.Pack << ":" << bad.Line << ": " << bad.Message << "\n";
    if (!pack.BadEntries.empty() && !request.SkipBad) {
        err << EntriesText(pack.BadEntries.size()) << " cannot be used. Nothing written: mend "
            << OneOrMany(pack.BadEntries.size(), "it", "them") << ", or leave "
            << OneOrMany(pack.BadEntries.size(), "it", "them") << " out with --skip-bad.\n";
        return ExitFailed;
    }
    for (const std::string& note : pack.Notes)
        err << "note: " << note << ".\n";
    if (entries == 0) {
        err << request.Pack << " holds no entry. Nothing written.\n";
        return ExitFailed;
    }
    try {
        const int status = ImportInto(request, std::move(entryLines), entries, out, err);
        if (status == ExitPassed)
            ReportStressMarking(unmarked, markedTwice, out);
        return status;
    } catch (const PlatformError& error) {
        err << "quillmere-words: " << error.what() << "\n";
        return ExitFileError;
    }
}

int AddWordFile(const AddRequest& request, std::ostream& out, std::ostream& err)
{
    const auto bytes = ReadBytes(request.WordFile, err);
    if (!bytes)
        return ExitFileError;
    std::string directory;
    try {
        if (request.Directory) {
            directory = *request.Directory;
            std::filesystem::create_directories(directory);
        } else {
            directory = EnsureGameDataDirectory();
        }
    } catch (const std::filesystem::filesystem_error& error) {
        err << "quillmere-words: cannot make " << error.path1().string() << ": " << error.code().message() << "\n";
        return ExitFileError;
    }
    const auto lock = LockGameFiles(directory, err);
    if (!lock)
        return ExitFailed;

    WordFileOffer offer;
    try {
        offer = WeighWordFile(*bytes, directory);
    } catch (const PlatformError& error) {
        err << "quillmere-words: " << error.what() << "\nNothing added.\n";
        return ExitFileError;
    }
    for (const std::string& fault : offer.Faults)
        err << request.WordFile << ": " << fault << "\n";
    if (!offer.Faults.empty()) {
        err << "Nothing added.\n";
        return ExitFailed;
    }
    // A file none of whose entries can be used is refused, as import refuses it; one whose entries
    // the game has already is simply added once more with nothing to do.
    const bool refused = offer.Fresh.empty() && offer.Waiting.empty() && offer.AlreadyPresent.empty();
    std::ostream& report = refused ? err : out;
    report << Quoted(request.WordFile) << " holds " << DescribeOffer(offer) << "; the game's files are in "
           << Quoted(directory) << ".\n";
    for (const std::string& note : offer.Notes)
        report << "note: " << note << ".\n";
    if (refused) {
        for (const EntryFault& bad : offer.Refused)
            err << "refused: " << bad.Describe() << "\n";
        err << "Nothing added: " << (offer.Refused.empty() ? "the file holds no entry" : "no entry of it can be used")
            << ".\n";
        return ExitFailed;
    }
    AddedWords added;
    try {
        added = AddWords(offer, request.PlayNow ? AddPlacement::PlayNow : AddPlacement::NewWords);
    } catch (const AddedNotYetOnDisk& error) {
        err << "quillmere-words: " << error.what() << "\n";
        return ExitNotYetOnDisk;
    } catch (const PlatformError& error) {
        err << "quillmere-words: " << error.what() << "\n";
        return ExitFileError;
    }
    for (const std::string& line : DescribeAdded(added))
        out << line << "\n";
    for (const WaitingEntry& entry : offer.Waiting)
        out << (request.PlayNow ? "brought forward: " : "waiting in the new words, left there: ")
            << DescribeEntry(entry.InFile) << "\n";
    if (!offer.Waiting.empty() && !request.PlayNow)
        out << "--now brings the " << EntriesText(offer.Waiting.size()) << " waiting in the new words forward.\n";
    for (const PackEntry& entry : offer.AlreadyPresent)
        out << "skipped as already present: " << DescribeEntry(entry) << "\n";
    for (const EntryFault& bad : offer.Refused)
        out << "refused: " << bad.Describe() << "\n";
    return ExitPassed;
}

int ExportList(const ExportRequest& request, std::ostream& out, std::ostream& err)
{
    try {
        const auto contents = ReadListContents(request.List, err);
        if (!contents)
            return ExitFailed;
        for (const std::string& fault : AppendingFaults(*contents))
            err << "warning: " << Quoted(request.List) << ": " << fault << "; the entries are written all the same.\n";
        const std::string text = WritePackText(contents->Entries, request.Text);
        if (request.Output) {
            const auto lock = LockGameFileOf(*request.Output, err);
            if (!lock)
                return ExitFailed;
            SaveFileBytes(*request.Output, text);
        }
        else
            out << text;
        return ExitPassed;
    } catch (const PlatformError& error) {
        err << "quillmere-words: " << error.what() << "\n";
        return ExitFileError;
    }
}

int CheckList(const std::string& list, std::ostream& out, std::ostream& err)
{
    std::optional<WordListContents> contents;
    try {
        contents = ReadListContents(list, err);
    } catch (const PlatformError& error) {
        err << "quillmere-words: " << error.what() << "\n";
        return ExitFileError;
    }
    if (!contents)
        return ExitFailed;

    std::vector<std::string> faults = TestFaults(*contents);
    std::vector<std::string> notes;
    if (contents->LooseLines > 0)
        notes.push_back("the " + LooseLinesText(*contents) + "; the game never reads them");
    std::ostringstream details;
    details << "check line test:  " << (contents->Tests.CheckPassed ? "passed" : "FAILED") << "\n";
    details << "notice line test: " << (contents->Tests.NoticePassed ? "passed" : "FAILED") << "\n";
    const std::size_t entries = contents->Entries.size();
    const bool enough = entries >= static_cast<std::size_t>(LeastWorkingEntries);
    details << "entries:          " << entries << (enough ? ", enough" : ", too few")
            << " for a working list (it needs " << LeastWorkingEntries << ")\n";
    const bool workingList = IsGameList(list, WorkingList);
    if (!enough && workingList)
        faults.push_back("it is the working list, and the game deals a level only from "
                         + std::to_string(LeastWorkingEntries) + " entries or more");
    if (enough && workingList)
        details << "never dealt:      " << NeverDealtEntries(entries) << " (" << EntriesText(NeverDealtCount(entries))
                << "): levels are dealt from entries 1 to " << WalkBound << " and " << ShuffleStart + 1
                << " only; " << AddNowHint << "\n";
    ReportSeenCounts(*contents, workingList, details, faults, notes);
    ReportWideTexts(*contents, details);

    out << list << ": " << (faults.empty() ? "passes" : "FAILS") << "\n" << details.str();
    for (const std::string& note : notes)
        out << "note:             " << note << "\n";
    for (const std::string& fault : faults)
        out << "fault:            " << fault << "\n";
    return faults.empty() ? ExitPassed : ExitFailed;
}

int PrintDataDirectory(std::ostream& out, std::ostream& err)
{
    // The directory is created if need be, so the path printed is one that exists. It stands alone
    // on its line, and errors go to err.
    try {
        out << EnsureGameDataDirectory() << '\n';
        return ExitPassed;
    } catch (const std::filesystem::filesystem_error& error) {
        err << "quillmere-words: cannot make " << error.path1().string() << ": " << error.code().message() << '\n';
        return ExitFileError;
    }
}

namespace {

// The engine stresses such a word by its own reading, which the learner may not expect.
void NoteStressMarking(const std::string& text, std::ostream& err)
{
    const StressMarking marking = StressMarkingOf(text);
    for (const std::string& word : marking.Unmarked)
        err << "quillmere-words: note: \"" << word << "\" carries no stress mark; it is stressed as the engine reads it\n";
    for (const std::string& word : marking.MarkedTwice)
        err << "quillmere-words: note: \"" << word
            << "\" carries more than one stress mark; it is stressed as the engine reads it\n";
}

} // namespace

int SayWords(const SayRequest& request, std::ostream& out, std::ostream& err)
{
    int status = ExitPassed;
    for (const std::string& word : request.Words) {
        std::string glyphs;
        std::string mended;
        const std::string fault = ConvertWord(word, glyphs, mended);
        if (!fault.empty()) {
            err << "quillmere-words: \"" << word << "\" cannot be shown: " << fault << '\n';
            status = ExitFailed;
            continue;
        }
        if (!mended.empty())
            err << "note: " << mended << '\n';
        // Said as the game says it: from its glyph code, decoded as the board's buttons name it.
        const std::string shown = DecodeGlyphs(glyphs);
        NoteStressMarking(shown, err);
        if (request.PhonemesOnly) {
            Synthesis synthesis;
            std::string engineFault;
            if (!SynthesizeMarkedText(shown, false, synthesis, engineFault)) {
                err << "quillmere-words: " << engineFault << '\n';
                return ExitFileError;
            }
            // What the engine really says: its own record of what it made of the utterance.
            PhonemeWords said;
            if (!SynthesizedPhonemes(synthesis.Form.Utterance, said, engineFault)) {
                err << "quillmere-words: " << engineFault << '\n';
                return ExitFileError;
            }
            out << shown << '\t' << EngineNotation(said) << '\n';
            continue;
        }
        // Like the game, it goes on silently without a sound device; the engine has said why, once.
        if (SayMarkedText(shown) == Saying::NoEngine)
            return ExitFileError;
    }
    return status;
}
