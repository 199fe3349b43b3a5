// The string list reader and the integrity test on any bytes: lines never hold a line end, keep
// every other byte, NUL included, and write back to the same lines. A list holding a NUL is a
// data fault, as is one too short. The test takes off exactly the check line, and the game
// accepts a list exactly when its notice lines are the game's and its check line is the one the
// game writes above the same lines; a list the game writes it reads back to the same lines and
// accepts whenever the notice lines are its own. A list too short is a data fault.
#include "FuzzGame.h"
#include "platform/components/Application.h"
#include "platform/system/PlatformError.h"
#include "platform/system/StringList.h"
#include "wordlib/WordListFile.h"
#include "wordlib/WordListFormat.h"
#include "words/VerifyWordList.h"

#include <vector>

namespace {

std::vector<std::string> LinesOf(const TStringList& list)
{
    std::vector<std::string> lines;
    for (int i = 0; i < list.Count(); ++i)
        lines.push_back(list.Strings(i));
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzGame();
    ResetFuzzGame();
    TStringList list;
    list.SetText(BytesOf(data, size));
    std::vector<std::string> lines = LinesOf(list);
    for (const std::string& line : lines)
        FUZZ_ASSERT(line.find_first_of("\r\n") == std::string::npos);
    TStringList again;
    again.SetText(list.Text());
    FUZZ_ASSERT(again == list);

    try {
        VerifyWordList(list, WorkingList);
    } catch (const DataFileError&) {
        FUZZ_ASSERT(lines.size() < 4 || NulLine(lines) > 0);
        return 0;
    }
    FUZZ_ASSERT(NulLine(lines) == 0);
    FUZZ_ASSERT(lines.size() >= 4);
    const bool accepted = !Application->Terminated();
    const std::string checkLine = lines.back();
    lines.pop_back();
    FUZZ_ASSERT(LinesOf(list) == lines);

    TStringList written;
    written.SetText(WordListBytes(list.Text()));
    std::vector<std::string> writtenLines = LinesOf(written);
    FUZZ_ASSERT(writtenLines.size() == lines.size() + 1);
    const std::string writtenCheckLine = writtenLines.back();
    writtenLines.pop_back();
    FUZZ_ASSERT(writtenLines == lines);

    const bool gamesNotices = lines[1] == NoticeLines()[1] && lines[2] == NoticeLines()[2];
    FUZZ_ASSERT(accepted == (gamesNotices && checkLine == writtenCheckLine));
    Application->ResetTerminated();
    VerifyWordList(written, WorkingList);
    FUZZ_ASSERT(!Application->Terminated() == gamesNotices);
    return 0;
}
