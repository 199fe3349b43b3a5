/*
 * Splits a word list into notice lines, three-line entries and a check line, and tells in words
 * what is wrong with it. WordListContentsOf does the splitting and records test results without
 * refusing a list that fails them; the fault functions turn those results into reasons later.
 * LinesAboveCheckLine is the way back, from entries to lines.
 */
#include "wordlib/WordListContents.h"

#include "wordlib/CountText.h"
#include "wordlib/WordListFile.h"

// Leaves fault as it was when the list could be read.
std::optional<WordListContents> ReadWordListContents(const std::string& fileName, std::string& fault)
{
    return WordListContentsOf(ReadWordList(fileName), fileName, fault);
}

std::optional<WordListContents> WordListContentsOf(const TStringList& list, const std::string& fileName,
                                                   std::string& fault)
{
    if (list.Count() < 4) {
        fault = "\"" + fileName + "\" is not a word list: it holds " + CountText(static_cast<std::size_t>(list.Count()), "line", "lines")
                + ", too few for the three notice lines and a check line.";
        return std::nullopt;
    }
    WordListContents contents;
    contents.NulLine = NulLine(list.Lines());
    // Stops before the last line, the check line, which is passed to the test separately.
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

// The tests do not depend on one another, so one list may give several reasons.
std::vector<std::string> TestFaults(const WordListContents& contents)
{
    std::vector<std::string> faults;
    if (contents.NulLine > 0)
        faults.push_back("line " + std::to_string(contents.NulLine) + ": " + NulFault);
    if (!contents.Tests.CheckPassed)
        faults.push_back("its check line does not fit the lines above it");
    if (!contents.Tests.NoticePassed)
        faults.push_back("its line 2 or 3 is not the game's notice line");
    return faults;
}

std::string LooseLinesText(const WordListContents& contents)
{
    return "last " + CountText(contents.LooseLines, "line", "lines")
           + " above the check line " + OneOrMany(contents.LooseLines, "is", "are")
           + " not a whole entry";
}

// Loose lines count here only: an entry added after them would have its lines grouped with theirs.
std::vector<std::string> AppendingFaults(const WordListContents& contents)
{
    std::vector<std::string> faults = TestFaults(contents);
    if (contents.LooseLines > 0)
        faults.push_back("its " + LooseLinesText(contents));
    return faults;
}

// Word, meaning, seen-count: the same order in which WordListContentsOf groups lines, so the two
// must change together.
std::vector<std::string> LinesAboveCheckLine(const std::vector<std::string>& notices, const std::vector<PackEntry>& entries)
{
    std::vector<std::string> lines = notices;
    lines.reserve(notices.size() + 3 * entries.size());
    for (const PackEntry& entry : entries) {
        lines.push_back(entry.Glyphs.Word);
        lines.push_back(entry.Glyphs.Meaning);
        lines.push_back(entry.SeenCount);
    }
    return lines;
}
