#include "tools/words/WordsCommands.h"

#include "platform/FileBytes.h"
#include "platform/PlatformError.h"
#include "platform/RunTime.h"
#include "words/Dealing.h"
#include "words/GameDataDirectory.h"
#include "words/GlyphCode.h"
#include "words/GlyphStripTable.h"
#include "words/WordListFile.h"
#include "words/WordListFormat.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>
#include <utility>
#include <vector>

namespace {

// An entry at this seen-count or above is close to the retirement limit.
constexpr std::int32_t NearRetirement = 15;

// A word list file as read, with its check line taken off and its entries picked out.
struct ListContents {
    std::vector<std::string> Lines;
    WordListTests Tests;
    std::vector<PackEntry> Entries;
    // Lines after the last whole entry.
    std::size_t LooseLines = 0;
};

std::string Quoted(const std::string& fileName)
{
    return "\"" + fileName + "\"";
}

bool IsNamed(const std::string& fileName, const char* name)
{
    return std::filesystem::path(fileName).filename() == name;
}

std::string EntriesText(std::size_t count)
{
    return std::to_string(count) + (count == 1 ? " entry" : " entries");
}

// Raises FileOpenError. Returns nothing when the file is too short to hold the three notice lines
// and a check line, and says so on err.
std::optional<ListContents> ReadListContents(const std::string& fileName, std::ostream& err)
{
    const TStringList list = ReadWordList(fileName);
    if (list.Count() < 4) {
        err << Quoted(fileName) << " is not a word list: it holds " << list.Count()
            << " lines, too few for the three notice lines and a check line.\n";
        return std::nullopt;
    }
    ListContents contents;
    for (int i = 0; i + 1 < list.Count(); ++i)
        contents.Lines.push_back(list.Strings(i));
    contents.Tests = TestWordList(contents.Lines, list.Strings(list.Count() - 1));
    std::size_t line = NoticeLines().size();
    for (; line + 3 <= contents.Lines.size(); line += 3)
        contents.Entries.push_back(
            {line + 1, {contents.Lines[line], contents.Lines[line + 1]}, contents.Lines[line + 2]});
    contents.LooseLines = contents.Lines.size() - line;
    return contents;
}

// Why the game would refuse the list, one reason a line; empty when it takes the list.
std::vector<std::string> TestFaults(const ListContents& contents)
{
    std::vector<std::string> faults;
    if (!contents.Tests.CheckPassed)
        faults.push_back("its check line does not fit the lines above it");
    if (!contents.Tests.NoticePassed)
        faults.push_back("its line 2 or 3 is not the game's notice line");
    if (contents.LooseLines > 0)
        faults.push_back("its last " + std::to_string(contents.LooseLines)
                         + " lines above the check line are not a whole entry");
    return faults;
}

std::optional<std::string> ReadBytes(const std::string& fileName, std::ostream& err)
{
    try {
        return LoadFileBytes(fileName);
    } catch (const FileOpenError&) {
        err << "quillmere-words: cannot read " << Quoted(fileName) << ": it does not exist or cannot be read.\n";
        return std::nullopt;
    }
}

int ImportInto(const ImportRequest& request, const WordPack& pack, std::ostream& out, std::ostream& err)
{
    TStringList list;
    std::size_t kept = 0;
    if (request.Append) {
        const auto contents = ReadListContents(request.List, err);
        if (!contents) {
            err << "Nothing written.\n";
            return ExitFailed;
        }
        const std::vector<std::string> faults = TestFaults(*contents);
        if (!faults.empty()) {
            for (const std::string& fault : faults)
                err << Quoted(request.List) << ": " << fault << ".\n";
            err << "The game would refuse " << Quoted(request.List)
                << ", so nothing is appended to it. Import into a new file instead.\n";
            return ExitFailed;
        }
        for (const std::string& line : contents->Lines)
            list.Append(line);
        kept = contents->Entries.size();
    } else {
        for (const std::string& notice : NoticeLines())
            list.Append(notice);
    }
    for (const PackEntry& entry : pack.Entries) {
        list.Append(entry.Glyphs.Word);
        list.Append(entry.Glyphs.Meaning);
        list.Append(entry.SeenCount);
    }

    const std::size_t total = kept + pack.Entries.size();
    if (IsNamed(request.List, WorkingList) && total < static_cast<std::size_t>(LeastWorkingEntries)) {
        err << Quoted(request.List) << " is the game's working list, which needs at least " << LeastWorkingEntries
            << " entries to deal a level; it would hold " << total
            << ". Nothing written. Import the words into the supply " << Quoted(NewWordsList) << ", or add more.\n";
        return ExitFailed;
    }
    WriteWordList(list, request.List);

    out << Quoted(request.List) << " now holds " << EntriesText(total);
    if (request.Append)
        out << ", " << pack.Entries.size() << " of them added";
    out << ".\n";
    if (total < static_cast<std::size_t>(LeastWorkingEntries) && !IsNamed(request.List, NewWordsList))
        out << "That is enough for the supply " << Quoted(NewWordsList) << "; a working list needs at least "
            << LeastWorkingEntries << ".\n";
    return ExitPassed;
}

void ReportSeenCounts(const ListContents& contents, std::ostream& out, std::vector<std::string>& faults)
{
    std::size_t unseen = 0;
    std::size_t seen = 0;
    std::size_t near = 0;
    std::size_t due = 0;
    std::size_t negative = 0;
    for (const PackEntry& entry : contents.Entries) {
        std::int32_t count = 0;
        try {
            count = StrToInt(entry.SeenCount);
        } catch (const ConvertError&) {
            faults.push_back("line " + std::to_string(entry.Line + 2) + ": the seen-count \"" + entry.SeenCount
                             + "\" is not a whole number, which stops the game's dealing once the entry is dealt");
            continue;
        }
        if (count < 0)
            ++negative;
        else if (count == 0)
            ++unseen;
        else if (count < NearRetirement)
            ++seen;
        else if (count < RetirementLimit)
            ++near;
        else
            ++due;
    }
    out << "seen-counts:      " << unseen << " unseen, " << seen << " seen 1 to " << NearRetirement - 1 << " times, "
        << near << " near retirement (" << NearRetirement << " to " << RetirementLimit - 1 << "), " << due
        << " retired when next dealt (" << RetirementLimit << " or more)";
    if (negative > 0)
        out << ", " << negative << " below 0";
    out << "\n";
}

// The game draws such a text cut off at the button's edges.
void ReportWideTexts(const ListContents& contents, std::ostream& out)
{
    const auto report = [&out](std::size_t line, const char* side, const std::string& glyphs) {
        const std::int32_t width = GlyphWordWidth(glyphs);
        if (width > ButtonTextWidth)
            out << "too wide:         line " << line << ": " << side << " \"" << DecodeGlyphs(glyphs) << "\" is "
                << width << " pixels wide; a button holds " << ButtonTextWidth << "\n";
    };
    for (const PackEntry& entry : contents.Entries) {
        report(entry.Line, "word", entry.Glyphs.Word);
        report(entry.Line + 1, "meaning", entry.Glyphs.Meaning);
    }
}

} // namespace

int ImportPack(const ImportRequest& request, std::ostream& out, std::ostream& err)
{
    const auto bytes = ReadBytes(request.Pack, err);
    if (!bytes)
        return ExitFileError;
    const WordPack pack = ReadWordPack(*bytes, request.Columns);
    if (pack.Fault) {
        err << request.Pack << ":" << pack.Fault->Line << ": " << pack.Fault->Message << "\nNothing written.\n";
        return ExitFailed;
    }
    for (const EntryFault& bad : pack.BadEntries)
        err << (request.SkipBad ? "skipped " : "") << request.Pack << ":" << bad.Line << ": " << bad.Message << "\n";
    if (!pack.BadEntries.empty() && !request.SkipBad) {
        err << EntriesText(pack.BadEntries.size()) << " cannot be used. Nothing written: mend "
            << (pack.BadEntries.size() == 1 ? "it" : "them") << ", or leave them out with --skip-bad.\n";
        return ExitFailed;
    }
    if (pack.Entries.empty()) {
        err << request.Pack << " holds no entry. Nothing written.\n";
        return ExitFailed;
    }
    try {
        return ImportInto(request, pack, out, err);
    } catch (const PlatformError& error) {
        err << "quillmere-words: " << error.what() << "\n";
        return ExitFileError;
    }
}

int ExportList(const ExportRequest& request, std::ostream& out, std::ostream& err)
{
    try {
        const auto contents = ReadListContents(request.List, err);
        if (!contents)
            return ExitFailed;
        for (const std::string& fault : TestFaults(*contents))
            err << "warning: " << Quoted(request.List) << ": " << fault << "; the entries are written all the same.\n";
        const std::string text = WritePackText(contents->Entries, request.Text);
        if (request.Output)
            SaveFileBytes(*request.Output, text);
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
    std::optional<ListContents> contents;
    try {
        contents = ReadListContents(list, err);
    } catch (const PlatformError& error) {
        err << "quillmere-words: " << error.what() << "\n";
        return ExitFileError;
    }
    if (!contents)
        return ExitFailed;

    std::vector<std::string> faults = TestFaults(*contents);
    std::ostringstream details;
    details << "check line test:  " << (contents->Tests.CheckPassed ? "passed" : "FAILED") << "\n";
    details << "notice line test: " << (contents->Tests.NoticePassed ? "passed" : "FAILED") << "\n";
    const std::size_t entries = contents->Entries.size();
    const bool enough = entries >= static_cast<std::size_t>(LeastWorkingEntries);
    details << "entries:          " << entries << (enough ? ", enough" : ", too few")
            << " for a working list (it needs " << LeastWorkingEntries << ")\n";
    if (!enough && IsNamed(list, WorkingList))
        faults.push_back("it is the working list, and the game deals a level only from "
                         + std::to_string(LeastWorkingEntries) + " entries or more");
    ReportSeenCounts(*contents, details, faults);
    ReportWideTexts(*contents, details);

    out << list << ": " << (faults.empty() ? "passes" : "FAILS") << "\n" << details.str();
    for (const std::string& fault : faults)
        out << "fault:            " << fault << "\n";
    return faults.empty() ? ExitPassed : ExitFailed;
}

int PrintDataDirectory(std::ostream& out, std::ostream& err)
{
    try {
        out << EnsureGameDataDirectory() << '\n';
        return ExitPassed;
    } catch (const std::filesystem::filesystem_error& error) {
        err << "quillmere-words: cannot make " << error.path1().string() << ": " << error.code().message() << '\n';
        return ExitFileError;
    }
}
