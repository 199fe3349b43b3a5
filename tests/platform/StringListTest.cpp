/*
 * Checks a list of text lines from bytes to lines and back, and the errors raised on the way.
 * Splitting is tested in memory from a table of byte strings. The file tests save and load under
 * the temporary-directory fixture, including saves that must fail. The index test needs no file
 * and works on a two-line list.
 */
#include "platform/system/PlatformError.h"
#include "platform/system/StringList.h"
#include "support/FileSizeLimit.h"
#include "support/TempDirTest.h"

#include <vector>

namespace {

struct SplitCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

class StringListSplit : public testing::TestWithParam<SplitCase> { };

// Lines end at CR LF, a lone CR or a lone LF; a NUL byte hides nothing after it.
TEST_P(StringListSplit, CutsBytesIntoLines)
{
    TStringList list;
    list.SetText(GetParam().bytes);
    // Stops here on a mismatch, because the loop runs to the list's count and would read past the
    // expected lines if the list were longer.
    ASSERT_EQ(list.Count(), static_cast<int>(GetParam().lines.size()));
    for (int i = 0; i < list.Count(); ++i)
        EXPECT_EQ(list.Strings(i), GetParam().lines[static_cast<std::size_t>(i)]) << "line " << i;
}

// A final line end adds no empty line, so "a\r\nb\r\n" and "a\r\nb" both give two lines. In
// "a\n\rb" the LF ends "a" and the CR ends an empty line, which makes three. KeepsNul passes its
// length, 11, since a plain literal would be cut at the NUL.
INSTANTIATE_TEST_SUITE_P(
    LineEnds, StringListSplit,
    testing::Values(
        SplitCase{"Empty", "", {}},
        SplitCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
        SplitCase{"LoneLf", "a\nb\n", {"a", "b"}},
        SplitCase{"LoneCr", "a\rb\r", {"a", "b"}},
        SplitCase{"NoFinalEnd", "a\r\nb", {"a", "b"}},
        SplitCase{"LfCrIsTwoEnds", "a\n\rb", {"a", "", "b"}},
        SplitCase{"EmptyLinesBetween", "\r\n\r\nx\r\n", {"", "", "x"}},
        SplitCase{"OnlyOneEnd", "\r\n", {""}},
        SplitCase{"KeepsNul", std::string("a\r\nb\0c\r\nd\r\n", 11), {"a", std::string("b\0c", 3), "d"}},
        SplitCase{"HighBytesKept", "\xC0\xFF\x80\r\n", {"\xC0\xFF\x80"}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

class StringListFile : public TempDirTest { };

// Saving writes CR LF after every line, and loading gives the same lines back, byte for byte.
TEST_F(StringListFile, SaveWritesCrLfAndLoadsBack)
{
    TStringList list;
    list.Append("Score = 5");
    list.Append("");
    list.Append("\xE0\xE1");
    list.SaveToFile("list.txt");
    EXPECT_EQ(ReadFile("list.txt"), "Score = 5\r\n\r\n\xE0\xE1\r\n");

    TStringList loaded;
    loaded.LoadFromFile("list.txt");
    EXPECT_EQ(loaded, list);
}

TEST_F(StringListFile, EmptyListSavesAnEmptyFile)
{
    TStringList().SaveToFile("empty.txt");
    // The file must hold no bytes at all: a single CR LF would load as one empty line, as the
    // OnlyOneEnd case shows.
    EXPECT_TRUE(ReadFile("empty.txt").empty());
    TStringList loaded;
    loaded.LoadFromFile("empty.txt");
    EXPECT_EQ(loaded.Count(), 0);
}

TEST_F(StringListFile, MissingFileRaisesOpenErrorNamingIt)
{
    TStringList list;
    try {
        list.LoadFromFile("no such.txt");
        FAIL() << "no error raised";
    } catch (const FileOpenError& error) {
        // Only the file name is looked for, so the rest of the message may change freely.
        EXPECT_NE(std::string(error.what()).find("no such.txt"), std::string::npos) << error.what();
    }
}

// A write that fails part-way (here: the file size limit) leaves the old file as it was.
TEST_F(StringListFile, FailedWriteLeavesOldFileIntact)
{
    WriteFile("list.txt", "old\r\n");
    TStringList big;
    // 200 lines of 100 characters plus CR LF come to 20400 bytes, far over the limit of 4096.
    for (int i = 0; i < 200; ++i)
        big.Append(std::string(100, 'x'));
    {
        // The inner block ends the limit's lifetime before the old file is read back.
        const FileSizeLimit limit(4096);
        EXPECT_THROW(big.SaveToFile("list.txt"), FileWriteError);
    }

    EXPECT_EQ(ReadFile("list.txt"), "old\r\n");
}

TEST_F(StringListFile, DirectoryInTheWayRaisesWriteError)
{
    ASSERT_TRUE(QDir().mkdir("list.txt"));
    TStringList list;
    list.Append("a");
    EXPECT_THROW(list.SaveToFile("list.txt"), FileWriteError);
}

// Reading, replacing or deleting beyond the list raises the list-index error.
TEST(StringListIndex, BeyondTheListRaises)
{
    TStringList list;
    list.Append("a");
    list.Append("b");
    // Index 2 equals the count, so it is the first one past the end; SetStrings must not append
    // there.
    EXPECT_THROW(list.Strings(2), ListIndexError);
    EXPECT_THROW(list.Strings(-1), ListIndexError);
    EXPECT_THROW(list.SetStrings(2, "c"), ListIndexError);
    EXPECT_THROW(list.Delete(2), ListIndexError);
    list.Delete(0);
    // Deleting the first line moves "b" down to index 0.
    EXPECT_EQ(list.Strings(0), "b");
}

}
