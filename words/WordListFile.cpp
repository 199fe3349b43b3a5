/*
 * Saves word lists with a trailing check line, loads them with it still attached and strips it on
 * verification, so a loaded list needs verifying exactly once before being saved again.
 */
#include "words/WordListFile.h"

#include "app/Unit1.h"
#include "platform/Application.h"
#include "platform/PlatformError.h"
#include "words/CountText.h"
#include "words/WordListFormat.h"

#include <vector>

namespace {

std::vector<std::string> LinesOf(const TStringList& list)
{
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i)
        lines.push_back(list.Strings(i));
    return lines;
}

} // namespace

TStringList ReadWordList(const std::string& fileName)
{
    TStringList list;
    list.LoadFromFile(fileName);
    return list;
}

void VerifyWordList(TStringList& list, const std::string& fileName)
{
    if (list.Count() < 4)
        throw DataFileError(fileName, "it holds " + CountText(list.Count(), "line", "lines")
                                          + ", too few for the three notice lines and a check line.");
    const std::string checkLine = list.Strings(list.Count() - 1);
    // Gone even if the test then fails; a list of four lines passes the count check and keeps
    // three.
    list.Delete(list.Count() - 1);
    if (!TestWordList(LinesOf(list), checkLine).Passed()) {
        Form1->Release();
        Application->Terminate();
    }
}

void WriteWordList(TStringList list, const std::string& fileName)
{
    // The length is taken before Append, so it excludes the check line; the caller's list stays
    // unchanged.
    list.Append(CheckValue(WrittenLength(LinesOf(list))));
    list.SaveToFile(fileName);
}
