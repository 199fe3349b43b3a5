/*
 * Builds word lists in memory for tests and reads list files back into notices and entries.
 * WordListLines lays out the notices first and then three lines for each entry; LoadWordList takes
 * that layout apart again once it has removed the check line from the end. A wrong line count is
 * reported as a test failure, but reading goes on.
 */
#include "WordListFixture.h"

#include "wordlib/Dealing.h"
#include "wordlib/WordListFile.h"
#include "wordlib/WordListFormat.h"
#include "words/VerifyWordList.h"

#include <gtest/gtest.h>


void PrintTo(const Entry& entry, std::ostream* out)
{
    *out << "{" << entry.Word << ", " << entry.Meaning << ", " << entry.Seen << "}";
}

std::vector<Entry> NumberedEntries(int count, const std::string& tag, const std::string& seen)
{
    std::vector<Entry> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back({tag + "w" + std::to_string(i), tag + "m" + std::to_string(i), seen});
    return entries;
}

TStringList WordListLines(const std::vector<Entry>& entries)
{
    TStringList list;
    for (const std::string& notice : NoticeLines())
        list.Append(notice);
    for (const Entry& entry : entries) {
        list.Append(entry.Word);
        list.Append(entry.Meaning);
        list.Append(entry.Seen);
    }
    return list;
}

WordListContent LoadWordList(const std::string& fileName)
{
    // Tested as the game tests it, without asking for a quit: a damaged file is something to
    // report here, and there may be no game window to close.
    TStringList list = ReadWordList(fileName);
    WordListContent content;
    // Copied before the deletion below, because TestWordList takes the check line apart from the
    // lines it covers.
    const std::string checkLine = list.Count() > 0 ? list.Strings(list.Count() - 1) : std::string();
    if (list.Count() > 0)
        list.Delete(list.Count() - 1);
    content.PassesTests = TestWordList(list.Lines(), checkLine).Passed() && NulLine(list.Lines()) == 0;

    EXPECT_EQ(list.Count() % 3, 0) << fileName << " ends in part of an entry";
    for (int i = 0; i < 3; ++i)
        content.Notices.push_back(list.Strings(i));
    // The bound leaves out an entry cut short at the end, which the line count above has already
    // reported.
    for (int line = EntryLine(0); line + 2 < list.Count(); line += 3)
        content.Entries.push_back({list.Strings(line), list.Strings(line + 1), list.Strings(line + 2)});
    return content;
}
