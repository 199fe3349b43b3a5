/*
 * Runs the demo list converter as a separate process on generated tab-separated input, then checks
 * its exit status, error text and output file. The test and the command share relative file names,
 * so both must work in the same directory. Whether a case has a Report decides which set of checks
 * runs.
 */
#include "platform/system/StringList.h"
#include "support/TempDirTest.h"
#include "wordlib/WordListFormat.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// "дN<TAB>meaning N" lines: д is glyph code 164.
std::string DemoSource(int entries)
{
    std::string text;
    for (int i = 0; i < entries; ++i)
        text += "д" + std::to_string(i) + "\tmeaning " + std::to_string(i) + "\n";
    return text;
}

struct ToolCase {
    const char* Name;
    std::string Source;
    const char* Report; // nullptr: the conversion succeeds
};

// Reported lines count from 1, so 29 good lines put the 中 line at 30. The 29 + 20 good lines
// around it make 49, enough entries, which leaves that character as the only fault.
const ToolCase ToolCases[] = {
    {"FortyNineEntries", DemoSource(49), nullptr},
    {"CharacterWithoutGlyph", DemoSource(29) + "中\tChinese\n" + DemoSource(20), "DemoWords.tsv:30: word: U+4E2D"},
    {"LineWithoutTab", DemoSource(49) + "дом house\n", "DemoWords.tsv:50: no tab"},
    {"TooFewEntries", DemoSource(48), "48 entries"},
};

class DemoListTool : public TempDirTest, public testing::WithParamInterface<ToolCase> { };

// The build runs the tool: a fault must fail it, name the line, and leave no output behind.
TEST_P(DemoListTool, WritesTheDemoListOrFailsNamingTheFault)
{
    WriteFile("DemoWords.tsv", GetParam().Source);
    const std::string command = std::string("\"") + DEMOLIST_TOOL + "\" DemoWords.tsv DemoWords.txt 2> errors.txt";
    const int status = std::system(command.c_str());

    if (GetParam().Report) {
        EXPECT_NE(status, 0);
        EXPECT_NE(ReadFile("errors.txt").find(GetParam().Report), std::string::npos) << ReadFile("errors.txt");
        EXPECT_FALSE(std::filesystem::exists("DemoWords.txt"));
        return;
    }
    ASSERT_EQ(status, 0) << ReadFile("errors.txt");
    const std::string output = ReadFile("DemoWords.txt");
    TStringList lines;
    lines.SetText(output);
    EXPECT_EQ(output, lines.Text()) << "every line ends in CR LF";
    // Three notice lines plus word, meaning and seen count per entry give 150 lines; the last word
    // is at index 147.
    ASSERT_EQ(lines.Count(), 3 + 3 * 49);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lines.Strings(i), NoticeLines()[static_cast<std::size_t>(i)]);
    // The literal is split because a hex escape would take the following 0 as another of its
    // digits.
    EXPECT_EQ(lines.Strings(3), "\xA4" "0");
    EXPECT_EQ(lines.Strings(4), "meaning 0");
    EXPECT_EQ(lines.Strings(5), "0");
    EXPECT_EQ(lines.Strings(3 + 3 * 48), "\xA4" "48");
}

INSTANTIATE_TEST_SUITE_P(Sources, DemoListTool, testing::ValuesIn(ToolCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
