/*
 * Checks the conversion of UTF-8 lines, each a word, a tab and a meaning, into glyph-coded
 * entries. One table of texts must convert completely, a second must stop with a fault that
 * carries a line number and a message, and a last test measures text against the button width. A
 * result is checked for its fault first, since the entries count only without one and the fault
 * can be read only when present.
 */
#include "wordlib/EntryConversion.h"
#include "wordlib/GlyphStripTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct GoodCase {
    const char* Name;
    std::string Text;
    std::vector<GlyphEntry> Entries;
};

// Glyph codes: а..я are 160..191, stressed а́ е́ ё́ и́ are 204..207, ASCII keeps its code.
const GoodCase GoodCases[] = {
    {"CyrillicWord", "дом\thouse\n", {{"\xA4\xAE\xAC", "house"}}},
    {"StressedVowelWithoutFinalLineEnd", "вода́\twater", {{"\xA2\xAE\xA4\xCC", "water"}}},
    {"CrLfLines", "и́\tand\r\nа\tbut\r\n", {{"\xCF", "and"}, {"\xA0", "but"}}},
    {"BlanksInsideAMeaning", "идти́\tto go (on foot)\n", {{"\xA8\xA4\xB2\xCF", "to go (on foot)"}}},
    {"NoLines", "", {}},
};

class ConvertingGoodText : public testing::TestWithParam<GoodCase> { };

TEST_P(ConvertingGoodText, GivesGlyphCodedEntriesInLineOrder)
{
    const EntryConversion result = ConvertEntries(GetParam().Text);
    // The streamed description is evaluated only when the assertion fails, so a missing fault is
    // never dereferenced.
    ASSERT_FALSE(result.Fault) << result.Fault->Describe();
    EXPECT_EQ(result.Entries, GetParam().Entries);
}

INSTANTIATE_TEST_SUITE_P(Texts, ConvertingGoodText, testing::ValuesIn(GoodCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct BadCase {
    const char* Name;
    std::string Text;
    std::size_t Line;
    const char* MessagePart;
};

// Lines and characters count from 1, and characters are not bytes: in "hou€sé ✓" the tick is
// character 8, although € and é take several bytes each. Only the first tab separates, so a second
// one is reported as a character of the meaning. A blank line still counts as a line and fails for
// its missing tab.
const BadCase BadCases[] = {
    {"NoTab", "дом\thouse\nкот cat\n", 2, "no tab"},
    {"BlankLine", "дом\thouse\n\nкот\tcat\n", 2, "no tab"},
    {"EmptyWord", "\thouse\n", 1, "empty word"},
    {"EmptyMeaningBeforeCrLf", "дом\thouse\r\nкот\t\r\n", 2, "empty meaning"},
    {"CharacterWithoutGlyphInWord", "дом\thouse\nкот\tcat\n中文\tChinese\n", 3, "word: U+4E2D '中' at character 1"},
    {"CharacterWithoutGlyphInMeaning", "дом\thou€sé ✓\n", 1, "meaning: U+2713 '✓' at character 8"},
    {"SecondTab", "дом\thouse\tdom\n", 1, "meaning: U+0009"},
    {"InvalidUtf8", "дом\th\xFFuse\n", 1, "meaning: invalid UTF-8 byte 0xFF at character 2"},
};

class ConvertingBadText : public testing::TestWithParam<BadCase> { };

// The first bad line stops the conversion, and the report names its line and the fault.
TEST_P(ConvertingBadText, ReportsTheLineAndGivesNoEntries)
{
    const EntryConversion result = ConvertEntries(GetParam().Text);
    ASSERT_TRUE(result.Fault);
    EXPECT_EQ(result.Fault->Line, GetParam().Line);
    EXPECT_NE(result.Fault->Message.find(GetParam().MessagePart), std::string::npos) << result.Fault->Message;
    // A search backwards from position 0 can match only at the start, so this tests that the
    // description begins with the line number.
    EXPECT_EQ(result.Fault->Describe().rfind("line " + std::to_string(GetParam().Line) + ": ", 0), 0u);
    EXPECT_TRUE(result.Entries.empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, ConvertingBadText, testing::ValuesIn(BadCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The widest text a button holds passes on either side of the tab; one glyph more fails.
TEST(ConvertEntries, RefusesTextWiderThanAButton)
{
    // The loop stops at the last length that still fits, with a width equal to the limit allowed.
    // ASCII keeps its code, so the same string serves as glyph text for measuring and as UTF-8
    // input.
    std::string widest;
    while (GlyphWordWidth(widest + "m") <= ButtonTextWidth)
        widest += "m";
    ASSERT_GT(GlyphWordWidth(widest + "m"), ButtonTextWidth);
    const std::string tooWide = widest + "m";

    struct Case {
        std::string Line;
        const char* Fault; // nullptr: converts
    };
    const Case cases[] = {
        {widest + "\tmeaning\n", nullptr},
        {"word\t" + widest + "\n", nullptr},
        {tooWide + "\tmeaning\n", "word \""},
        {"word\t" + tooWide + "\n", "meaning \""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        const EntryConversion result = ConvertEntries("first\tline\n" + c.Line);
        if (!c.Fault) {
            EXPECT_FALSE(result.Fault);
            EXPECT_EQ(result.Entries.size(), 2u);
            continue;
        }
        ASSERT_TRUE(result.Fault);
        EXPECT_EQ(result.Fault->Line, 2u);
        EXPECT_NE(result.Fault->Message.find(c.Fault), std::string::npos) << result.Fault->Message;
        EXPECT_NE(result.Fault->Message.find("is too long for a button: at most "), std::string::npos)
            << result.Fault->Message;
    }
}

} // namespace
