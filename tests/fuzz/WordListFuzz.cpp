// The string list reader and the integrity test on any bytes: lines never hold a line end or a
// NUL and write back to the same lines; the test takes off exactly the check line and asks the
// program to quit exactly when a test fails; a list too short is a data fault.
#include "FuzzGame.h"
#include "platform/Application.h"
#include "platform/PlatformError.h"
#include "platform/StringList.h"
#include "words/WordListFile.h"
#include "words/WordListFormat.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzGame();
    ResetFuzzGame();
    TStringList list;
    list.SetText(BytesOf(data, size));
    std::vector<std::string> lines;
    for (int i = 0; i < list.Count(); ++i) {
        FUZZ_ASSERT(list.Strings(i).find_first_of(std::string("\r\n\0", 3)) == std::string::npos);
        lines.push_back(list.Strings(i));
    }
    TStringList again;
    again.SetText(list.Text());
    FUZZ_ASSERT(again == list);

    try {
        VerifyWordList(list, WorkingList);
        FUZZ_ASSERT(lines.size() >= 4);
        const std::string checkLine = lines.back();
        lines.pop_back();
        FUZZ_ASSERT(list.Count() == static_cast<int>(lines.size()));
        FUZZ_ASSERT(Application->Terminated() != TestWordList(lines, checkLine).Passed());
    } catch (const DataFileError&) {
        FUZZ_ASSERT(lines.size() < 4);
    }
    return 0;
}
