/*
 * Loads, tests and saves word list files, whose last line is a check value computed from the text
 * above it. Reading keeps that line in the list, the integrity test strips it, and writing appends
 * a new one, so a list goes to WriteWordList without its old check line.
 */
#include "wordlib/WordListFile.h"

#include "platform/system/FileBytes.h"
#include "platform/system/PlatformError.h"
#include "platform/system/RunTime.h"
#include "wordlib/CountText.h"
#include "wordlib/WordListFormat.h"

#include <utility>

TStringList ReadWordList(const std::string& fileName)
{
    TStringList list;
    list.LoadFromFile(fileName);
    return list;
}

bool PassesIntegrityTest(TStringList& list, const std::string& fileName)
{
    if (const int line = NulLine(list.Lines()))
        throw DataFileError(fileName, line, std::string(NulFault) + ".");
    if (list.Count() < 4)
        throw DataFileError(fileName, "it holds " + CountText(static_cast<std::size_t>(list.Count()), "line", "lines")
                                          + ", too few for the three notice lines and a check line.");
    const std::string checkLine = list.Strings(list.Count() - 1);
    // The length test must not count the check line itself. A second call on the same list would
    // take a word line for it.
    list.Delete(list.Count() - 1);
    return TestWordList(list.Lines(), checkLine).Passed();
}

void WriteWordList(const TStringList& list, const std::string& fileName)
{
    WriteWordListText(list.Text(), fileName);
}

void WriteWordListText(std::string text, const std::string& fileName)
{
    SaveFileBytes(fileName, WordListBytes(std::move(text)));
}

std::string WordListBytes(std::string text)
{
    // The check's length wraps to 32 bits, as WrittenLength counts it.
    text += CheckValue(static_cast<std::int32_t>(static_cast<std::uint32_t>(text.size())));
    // An empty text gives "48271" and CR LF.
    text += "\r\n";
    return text;
}
