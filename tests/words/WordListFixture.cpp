#include "WordListFixture.h"

#include "platform/components/Application.h"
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
    const bool quitBefore = Application->Terminated();
    Application->ResetTerminated();
    TStringList list = ReadWordList(fileName);
    VerifyWordList(list, fileName);
    WordListContent content;
    content.PassesTests = !Application->Terminated();
    if (quitBefore)
        Application->Terminate();
    else
        Application->ResetTerminated();

    EXPECT_EQ(list.Count() % 3, 0) << fileName << " ends in part of an entry";
    for (int i = 0; i < 3; ++i)
        content.Notices.push_back(list.Strings(i));
    for (int line = EntryLine(0); line + 2 < list.Count(); line += 3)
        content.Entries.push_back({list.Strings(line), list.Strings(line + 1), list.Strings(line + 2)});
    return content;
}
