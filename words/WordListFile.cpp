#include "words/WordListFile.h"

#include "app/Unit1.h"
#include "platform/Application.h"
#include "platform/PlatformError.h"
#include "platform/RunTime.h"
#include "words/WordListFormat.h"

#include <cstdint>

namespace {

// The bytes the lines take when written with CR LF, whatever line ends they were read with.
std::int32_t WrittenLength(const TStringList& list)
{
    std::uint32_t length = 0;
    for (int i = 0; i < list.Count(); ++i)
        length += static_cast<std::uint32_t>(list.Strings(i).size()) + 2u;
    return static_cast<std::int32_t>(length);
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
        throw DataFileError(fileName, "it holds " + IntToStr(list.Count())
                                          + " lines, too few for the three notice lines and a check line.");
    const std::string checkLine = list.Strings(list.Count() - 1);
    list.Delete(list.Count() - 1);
    const bool checkPassed = checkLine == CheckValue(WrittenLength(list));
    const bool noticePassed = list.Strings(1) == NoticeLines()[1] && list.Strings(2) == NoticeLines()[2];
    if (!checkPassed || !noticePassed) {
        Form1->Release();
        Application->Terminate();
    }
}

void WriteWordList(TStringList list, const std::string& fileName)
{
    list.Append(CheckValue(WrittenLength(list)));
    list.SaveToFile(fileName);
}
