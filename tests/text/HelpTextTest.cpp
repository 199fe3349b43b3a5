#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> HelpLines()
{
    std::ifstream file(QUILLMERE_SOURCE_DIR "/assets/HelpText.txt", std::ios::binary);
    EXPECT_TRUE(file) << "assets/HelpText.txt cannot be opened";
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

bool AllBlank(const std::string& line)
{
    return line.find_first_not_of(" \t\r") == std::string::npos;
}

// The help box shows the text as written: 53 lines, four sections opened by their headings,
// each heading after an empty separator.
TEST(HelpText, HasFiftyThreeLinesWithItsHeadingsInPlace)
{
    const std::vector<std::string> lines = HelpLines();
    ASSERT_EQ(lines.size(), 53u);
    const struct {
        std::size_t Line;
        const char* Heading;
    } headings[] = {{1, "Playing the game:"}, {19, "Scoring:"}, {23, "Hints:"}, {40, "Adding New Words"}};
    for (const auto& heading : headings) {
        EXPECT_EQ(lines[heading.Line - 1], heading.Heading) << "line " << heading.Line;
        if (heading.Line > 1) {
            EXPECT_TRUE(AllBlank(lines[heading.Line - 2])) << "no separator before line " << heading.Line;
        }
    }
}

// Separators are empty lines, except the one that holds a single blank; nothing else is
// blank, no line starts or ends in white space, and no two separators stand together.
TEST(HelpText, HoldsNoStrayBlanks)
{
    const std::vector<std::string> lines = HelpLines();
    int singleBlanks = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        SCOPED_TRACE("line " + std::to_string(i + 1) + ": '" + line + "'");
        if (line == " ") {
            ++singleBlanks;
            continue;
        }
        EXPECT_TRUE(line.empty() || !AllBlank(line)) << "a blank line holds white space";
        EXPECT_EQ(line.find('\r'), std::string::npos);
        EXPECT_EQ(line.find('\t'), std::string::npos);
        if (!line.empty()) {
            EXPECT_NE(line.back(), ' ') << "trailing blank";
            EXPECT_NE(line.front(), ' ') << "leading blank";
        }
        if (AllBlank(line) && i + 1 < lines.size()) {
            EXPECT_FALSE(AllBlank(lines[i + 1])) << "two separators in a row";
        }
    }
    EXPECT_EQ(singleBlanks, 1) << "exactly one separator holds a single blank";
    EXPECT_FALSE(AllBlank(lines.front()));
    EXPECT_FALSE(AllBlank(lines.back()));
}

} // namespace
