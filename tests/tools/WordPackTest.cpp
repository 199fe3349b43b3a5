/*
 * Feeds small word packs, written out as text, to the pack reader and compares the entries, line
 * numbers and fault messages that come back. The cases sit in tables, one for each outcome: packs
 * read in full, packs with one bad record, packs refused as a whole, and packs that must survive
 * being read and written again. Entries come back as glyph codes, so helpers decode them to UTF-8
 * before most comparisons. The two field cleaners, for HTML and for plain text, are also tested
 * directly, without a pack around them.
 */
#include "wordlib/GlyphCode.h"
#include "wordlib/GlyphStripTable.h"
#include "wordlib/WordPack.h"
#include "wordlib/WordPackField.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// An entry read back to UTF-8, so that expectations read as the pack does.
struct Row {
    std::string Word;
    std::string Meaning;
    // Kept as text in normal form: a count of "007" is expected as "7", and an empty or absent one
    // as "0".
    std::string SeenCount;
    // The line where the record starts, counted from 1 over all lines of the text, including
    // headers, comments and blank ones.
    std::size_t Line;
    bool operator==(const Row&) const = default;
};

// GoogleTest finds this overload by the argument's type and uses it to print rows when a
// comparison fails.
void PrintTo(const Row& row, std::ostream* out)
{
    *out << "line " << row.Line << ": " << row.Word << " | " << row.Meaning << " | " << row.SeenCount;
}

// Keeps the order of the pack's entries. Bad records do not show up here, so the tests look at
// FaultsOf as well.
std::vector<Row> RowsOf(const WordPack& pack)
{
    std::vector<Row> rows;
    for (const PackEntry& entry : pack.Entries)
        rows.push_back({DecodeGlyphs(entry.Glyphs.Word), DecodeGlyphs(entry.Glyphs.Meaning), entry.SeenCount, entry.Line});
    return rows;
}

// Joins the fault of the whole pack and those of single records, one to a line. An empty result
// means there was neither, so one comparison checks both and shows the reasons when it fails.
std::string FaultsOf(const WordPack& pack)
{
    std::string text;
    if (pack.Fault)
        text += pack.Fault->Describe() + "\n";
    for (const EntryFault& fault : pack.BadEntries)
        text += fault.Describe() + "\n";
    return text;
}

// Columns holds the caller's choice of word, meaning and seen-count column, counted from 1; empty
// ones are left to the reader. With {2, 1, 3}, the line "house, дом, 3" split at tabs gives the
// word "дом", the meaning "house" and the count 3.
struct GoodPack {
    const char* Name;
    std::string Text;
    PackColumns Columns;
    std::vector<Row> Rows;
};
void PrintTo(const GoodPack& pack, std::ostream* out)
{
    *out << pack.Name;
}

const GoodPack GoodPacks[] = {
    {"TabSeparated", "дом\thouse\nвода́\twater\n", {}, {{"дом", "house", "0", 1}, {"вода́", "water", "0", 2}}},
    {"ByteOrderMarkCrLfAndNoFinalLineEnd", "\xEF\xBB\xBFдом\thouse\r\nёж\thedgehog", {},
     {{"дом", "house", "0", 1}, {"ёж", "hedgehog", "0", 2}}},
    {"DecomposedLettersAndStress", "е\u0308ж\thedgehog\nи\u0306ду́\tI go\n", {},
     {{"ёж", "hedgehog", "0", 1}, {"йду́", "I go", "0", 2}}},
    {"BlankLinesAndBlanksAroundFields", "\n  дом \t  a  house \n\n\t\nкот\tcat\n\n", {},
     {{"дом", "a house", "0", 2}, {"кот", "cat", "0", 5}}},
    {"CommaSeparatedWithQuotes",
     "дом,\"house, home\"\n\"кот\",\"a \"\"cat\"\"\"\nмир,\"peace\r\nworld\"\nсок,juice\n", {},
     {{"дом", "house, home", "0", 1}, {"кот", "a \"cat\"", "0", 2}, {"мир", "peace world", "0", 3},
      {"сок", "juice", "0", 5}}},
    {"SemicolonsWithACommaOnEveryLine", "дом;house, home\nкот;cat, tomcat\n", {},
     {{"дом", "house, home", "0", 1}, {"кот", "cat, tomcat", "0", 2}}},
    {"CommasWithASemicolonInEveryQuotedField", "дом,\"house; home\"\nкот,\"cat; tomcat\"\n", {},
     {{"дом", "house; home", "0", 1}, {"кот", "cat; tomcat", "0", 2}}},
    {"TabsWithCommasAndSemicolonsInside", "дом\thouse, home\nкот\tcat; tomcat\n", {},
     {{"дом", "house, home", "0", 1}, {"кот", "cat; tomcat", "0", 2}}},
    {"CommentAndUnknownHeaders", "# my words\n#deck:Russian\n#columns:Front\tBack\nдом\thouse\n", {},
     {{"дом", "house", "0", 4}}},
    {"FlashcardExportPlain", "#separator:tab\n#html:false\n<b>дом</b>\thouse &amp; home\n", {},
     {{"<b>дом</b>", "house &amp; home", "0", 3}}},
    {"FlashcardExportHtml",
     "#separator:Tab\n#html:true\n<b>вода́</b>\twater<br>aqua [sound:voda.mp3]\n"
     "&quot;кот&quot;\t<div>cat&nbsp;&amp;&#32;kitten</div><div>&#x2014; pet</div>\n",
     {}, {{"вода́", "water; aqua", "0", 3}, {"\"кот\"", "cat & kitten — pet", "0", 4}}},
    {"FlashcardExportMetaColumns",
     "#separator:tab\n#html:true\n#guid column:1\n#notetype column:2\n#deck column:3\n#tags column:6\n"
     "f3Xq\tBasic\tRussian\tдом\thouse\tnouns\n",
     {}, {{"дом", "house", "0", 7}}},
    {"MetaColumnBetweenTheTexts", "#separator:comma\n#tags column:2\nдом,nouns,house\n", {},
     {{"дом", "house", "0", 3}}},
    {"ChosenColumns", "house\tдом\t3\n", {2, 1, 3}, {{"дом", "house", "3", 1}}},
    {"MeaningColumnAloneTakesTheWordFromTheFirstFree", "house\tдом\n", {std::nullopt, 1, std::nullopt},
     {{"дом", "house", "0", 1}}},
    {"LookAlikesOfGlyphs", "кто\u2010то\tsome\u00A0one\nЛа\u2011Манш\t2 \u2212 1\n", {},
     {{"кто-то", "some one", "0", 1}, {"Ла-Манш", "2 - 1", "0", 2}}},
    {"StressedYoIsPlainYo", "ё\u0301лка\tfir\nЕ\u0308\u0301ж\tHedgehog\nдоё\u0301\u0301м\thome\n", {},
     {{"ёлка", "fir", "0", 1}, {"Ёж", "Hedgehog", "0", 2}, {"доём", "home", "0", 3}}},
    {"SeveralFieldsWithDoubledQuotesOnALine", "\"к\"\"о\"\"т\",\"a \"\"cat\"\"\" too,\"\" \nдом,house,\n", {},
     {{"к\"о\"т", "a \"cat\" too", "0", 1}, {"дом", "house", "0", 2}}},
    {"QuoteAfterBlanks", "кот, \"cat, kitty\"\nпёс,  \"dog\" \n", {},
     {{"кот", "cat, kitty", "0", 1}, {"пёс", "dog", "0", 2}}},
    {"CommaBeforeSemicolon", "кот,cat;pet\n", {}, {{"кот", "cat;pet", "0", 1}}},
    // The tab splits the first line alone, the comma every line.
    {"StrayTabInACommaText", "дом,house\tbig\nвода,water\nкот,cat\n", {},
     {{"дом", "house big", "0", 1}, {"вода", "water", "0", 2}, {"кот", "cat", "0", 3}}},
    {"TabEvenWhenSemicolonsSplitQuotedFieldsAlike", "\"кот\"\tcat; \"pet\"\n\"дом\"\thouse; \"home\"\n", {},
     {{"кот", "cat; \"pet\"", "0", 1}, {"дом", "house; \"home\"", "0", 2}}},
    {"HeaderPassesOverExtraColumns", "#separator:tab\n#tags column:3\nдом\thouse\tnouns\tnote\n", {},
     {{"дом", "house", "0", 3}}},
    {"EmptyExtraColumns", "дом,house,,\nкот,cat, ,\n", {}, {{"дом", "house", "0", 1}, {"кот", "cat", "0", 2}}},
    {"SeenCountsEmptyOrWithLeadingZeros", "дом\thouse\t\nкот\tcat\t007\n", {std::nullopt, std::nullopt, 3},
     {{"дом", "house", "0", 1}, {"кот", "cat", "7", 2}}},
};

// Each table has a fixture class of its own, because GoogleTest runs every TEST_P of a class with
// all the parameters given to that class.
class ReadingAGoodPack : public testing::TestWithParam<GoodPack> { };

// Each accepted layout gives exactly the entries written in it, with the lines they came from.
TEST_P(ReadingAGoodPack, GivesItsEntries)
{
    const WordPack pack = ReadWordPack(GetParam().Text, GetParam().Columns);
    // Compared first, so that a rejected record shows its reason and not just a missing row.
    EXPECT_EQ(FaultsOf(pack), "");
    EXPECT_EQ(RowsOf(pack), GetParam().Rows);
}

// The row's Name becomes part of the test's name, so it must be unique in its table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Packs, ReadingAGoodPack, testing::ValuesIn(GoodPacks),
                         [](const auto& info) { return std::string(info.param.Name); });

// The separator header is obeyed by name, in any letter case, or as the character itself.
TEST(ReadingAPack, ObeysEverySeparatorHeader)
{
    // Most lines have a space inside the meaning, to show that only the named separator splits.
    // The two rows that name the space itself have a meaning of one word, since a second space
    // would start a third field.
    const struct {
        const char* Header;
        const char* Line;
    } cases[] = {
        {"tab", "дом\thouse home"},     {"comma", "дом,house home"},   {"Semicolon", "дом;house home"},
        {"space", "дом house"},         {" ", "дом house"},            {"PIPE", "дом|house home"},
        {"|", "дом|house home"},        {"colon", "дом:house home"},   {":", "дом:house home"},
        {",", "дом,house home"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Header);
        const WordPack pack = ReadWordPack(std::string("#separator:") + c.Header + "\n" + c.Line + "\n", {});
        EXPECT_EQ(FaultsOf(pack), "");
        // The expected meaning follows from the line: "house home" where "home" occurs in it, and
        // "house" for the two space rows.
        const std::string meaning = std::string(c.Line).find("home") == std::string::npos ? "house" : "house home";
        EXPECT_EQ(RowsOf(pack), (std::vector<Row>{{"дом", meaning, "0", 2}}));
    }
}

// Serves two tables: in one, Line and MessagePart describe a fault in a single record, in the
// other a fault of the whole pack. MessagePart need only occur somewhere in the message.
struct BadPack {
    const char* Name;
    std::string Text;
    PackColumns Columns;
    std::size_t Line;
    const char* MessagePart;
};
void PrintTo(const BadPack& pack, std::ostream* out)
{
    *out << pack.Name;
}

// Must stand above the table that uses it: objects in one source file are initialised in the order
// they are defined.
const std::string TooWide(60, 'W');

// Positions count characters, not bytes: in "кошка中" the faulty character is the sixth, after five
// letters of two bytes each. An extra column is a fault only where it holds text, so "кот,cat,"
// passes and "собака,dog, hound" does not. The count 2147483648 is one more than a signed 32-bit
// integer can hold.
const BadPack BadPacks[] = {
    {"CharacterWithoutGlyph", "дом\thouse\nкот\tcat 中\nсок\tjuice\n", {}, 2, "meaning: U+4E2D '中'"},
    {"PositionInCharacters", "дом\thouse\nкот\tкошка中\n", {}, 2, "meaning: U+4E2D '中' at character 6 has no glyph"},
    {"MoreFieldsThanRead", "кот,cat,\nсобака,dog, hound\n", {}, 2,
     "3 fields, but only the word (column 1) and the meaning (column 2) are read, and column 3 holds text"},
    {"StressOnAConsonant", "дом\thouse\nд\u0301ом\thouse\n", {}, 2, "word: U+0301"},
    {"InvalidUtf8", "дом\thouse\nд\xFFом\thouse\n", {}, 2, "invalid UTF-8 byte 0xFF"},
    {"WordTooWide", "дом\thouse\n" + TooWide + "\twide\n", {}, 2, "is too long for a button: at most "},
    {"EmptyWord", "дом\thouse\n\thouse\n", {}, 2, "empty word"},
    {"MeaningEmptyOnceTagsAreGone", "#html:true\nдом\thouse\nкот\t<img src=\"cat.png\">\n", {}, 3, "empty meaning"},
    {"TooFewFields", "дом\thouse\nкот\nсок\tjuice\n", {}, 2, "1 field found, but the meaning is taken from column 2"},
    {"NoSeenCountColumn", "#separator:tab\nдом\thouse\t1\nкот\tcat\n", {std::nullopt, std::nullopt, 3}, 3,
     "the seen-count is taken from column 3"},
    {"SeenCountNotANumber", "дом\thouse\t1\nкот\tcat\tmany\n", {std::nullopt, std::nullopt, 3}, 2,
     "seen-count \"many\" is not a whole number"},
    {"SeenCountBelowZero", "дом\thouse\t1\nкот\tcat\t-1\n", {std::nullopt, std::nullopt, 3}, 2,
     "seen-count \"-1\""},
    {"SeenCountBeyondTheGamesRange", "дом\thouse\t1\nкот\tcat\t2147483648\n", {std::nullopt, std::nullopt, 3}, 2,
     "seen-count \"2147483648\""},
};

class ReadingABadEntry : public testing::TestWithParam<BadPack> { };

// A bad record is reported with its line and reason and left out; the other records still count.
TEST_P(ReadingABadEntry, ReportsItsLineAndKeepsTheOthers)
{
    // Guards the WordTooWide row: if the glyphs ever became so narrow that 60 of them measured 304
    // or less, this would fail here and point at the test's data rather than at the reader.
    ASSERT_GT(GlyphWordWidth(EncodeGlyphs(TooWide).Bytes), 304);
    const WordPack pack = ReadWordPack(GetParam().Text, GetParam().Columns);
    // A bad record must not be raised to a fault of the whole pack, which would cost the good
    // records too.
    EXPECT_FALSE(pack.Fault);
    // Exactly one fault is expected, and the test stops otherwise, because the next lines read the
    // first element.
    ASSERT_EQ(pack.BadEntries.size(), 1u) << FaultsOf(pack);
    EXPECT_EQ(pack.BadEntries[0].Line, GetParam().Line);
    EXPECT_NE(pack.BadEntries[0].Message.find(GetParam().MessagePart), std::string::npos) << pack.BadEntries[0].Message;
    // Without this the loop below would pass on an empty list and would not show that the good
    // records were kept.
    EXPECT_FALSE(pack.Entries.empty());
    for (const PackEntry& entry : pack.Entries)
        EXPECT_NE(entry.Line, GetParam().Line);
}

INSTANTIATE_TEST_SUITE_P(Packs, ReadingABadEntry, testing::ValuesIn(BadPacks),
                         [](const auto& info) { return std::string(info.param.Name); });

// An unclosed quote is reported at the line where it opens, though the search for its end runs to
// the end of the text. In the NoSeparatorSplitsEveryLineAlike row the commas give 2 fields and
// then 3, so no layout can be settled. Compare "кот,cat," in the table of bad records: there both
// lines have 3 fields, the comma is accepted and only the second record is at fault. Column
// numbers start at 1, so 0 is refused.
const BadPack UnreadablePacks[] = {
    {"QuotedFieldNeverClosed", "дом\thouse\n\"кот\tcat\nсок\tjuice\n", {}, 2, "a quoted field is never closed"},
    {"UnknownSeparator", "#separator:star\nдом*house\n", {}, 1, "unknown separator \"star\""},
    {"NoSeparatorSplitsEveryLineAlike", "кот,cat\nсобака,dog, hound\nсок,juice\n", {}, 2,
     "no separator splits every line alike: split at commas, this line has 3 fields where line 1 has 2"},
    {"QuoteAfterBlanksNeverClosed", "кот, \"cat\nсок,juice\n", {}, 1, "a quoted field is never closed"},
    {"QuotedFieldNeverClosedAfterGoodLines", "#separator:comma\nдом,house\nкот,cat\nсок,\"juice\n", {}, 4,
     "a quoted field is never closed"},
    {"HtmlFlagNeitherTrueNorFalse", "#separator:tab\n#html:yes\nдом\thouse\n", {}, 2, "\"#html:\" takes true or false"},
    {"MetaColumnNotANumber", "#tags column:last\nдом\thouse\n", {}, 1, "\"#tags column:\" takes a column number"},
    {"MetaColumnZero", "#guid column:0\nдом\thouse\n", {}, 1, "\"#guid column:\" takes a column number"},
};

class ReadingAnUnreadablePack : public testing::TestWithParam<BadPack> { };

// A fault of the layout spoils the whole pack: no entry is given.
TEST_P(ReadingAnUnreadablePack, GivesNoEntries)
{
    const WordPack pack = ReadWordPack(GetParam().Text, GetParam().Columns);
    // Stops the test when there is no fault, since the next lines look inside it.
    ASSERT_TRUE(pack.Fault);
    EXPECT_EQ(pack.Fault->Line, GetParam().Line);
    EXPECT_NE(pack.Fault->Message.find(GetParam().MessagePart), std::string::npos) << pack.Fault->Message;
    EXPECT_TRUE(pack.Entries.empty());
}

// Entries are handed over only from a text known to be readable, so an importer that writes each
// entry as it comes never starts on a pack it must refuse.
TEST_P(ReadingAnUnreadablePack, HandsOverNoEntry)
{
    std::size_t handed = 0;
    const WordPack pack = ReadWordPack(GetParam().Text, GetParam().Columns, [&handed](PackEntry&&) { ++handed; });
    EXPECT_TRUE(pack.Fault);
    EXPECT_EQ(handed, 0u);
}

INSTANTIATE_TEST_SUITE_P(Packs, ReadingAnUnreadablePack, testing::ValuesIn(UnreadablePacks),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(HtmlFieldText, LeavesTheTextABrowserShowsOnOneLine)
{
    // A line break becomes "; ", but only a space after a mark such as ";" or ",", and nothing at
    // either end or when repeated. Block tags such as div leave a space, while inline ones such as
    // b leave nothing, so "<b>bold</b>er" is "bolder". References are decoded once: "&amp;amp;"
    // gives "&amp;", not "&". Those that name no usable character, such as the surrogate U+D800 or
    // zero, stay as written, and so does an unclosed sound tag.
    const struct {
        const char* Html;
        const char* Text;
    } cases[] = {
        {"a<br>b<BR/>c<br />d", "a; b; c; d"},
        {"<br>bread<br><br>loaf<br>", "bread; loaf"},
        {"one;<br>two,<br>three", "one; two, three"},
        {"<div>first</div><div>second</div><p>third</p>", "first second third"},
        {"<b>bold</b>er and <span style=\"color: red\">red</span>", "bolder and red"},
        {"<a href=\"x>y\">link</a>", "link"},
        {"a <!-- a > b --> b", "a b"},
        {"[sound:dom.mp3]дом [sound:dom2.ogg]", "дом"},
        {"x &lt;b&gt; y &amp;amp;", "x <b> y &amp;"},
        {"&#233;t&#xE9; &#X44F;", "été я"},
        {"&laquo;&nbsp;да&nbsp;&raquo;", "« да »"},
        {"&unknown; &#xD800; &#0; & &;", "&unknown; &#xD800; &#0; & &;"},
        {"1 < 2 and [sound:open", "1 < 2 and [sound:open"},
        {"  a \n\t b  ", "a b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HtmlFieldText(c.Html), c.Text) << c.Html;
}

TEST(PlainFieldText, CollapsesWhiteSpaceAndKeepsEverythingElse)
{
    // The no-break space U+00A0 and line ends count as white space: each run shrinks to one space,
    // and runs at the ends vanish.
    EXPECT_EQ(PlainFieldText("  a \u00A0 b\r\n\tc  "), "a b c");
    // Tags and references are ordinary text here, unlike in HtmlFieldText.
    EXPECT_EQ(PlainFieldText("<b>a&amp;b</b>"), "<b>a&amp;b</b>");
    // A field of nothing but white space comes out empty, which the pack reader reports as an
    // empty word or meaning.
    EXPECT_EQ(PlainFieldText(" \u00A0\t"), "");
}

// Columns steers the reading and Options the writing, and the two must agree: a text with
// seen-counts needs column 3 read and the counts written, or they would be lost on the way.
struct RoundTrip {
    const char* Name;
    std::string Text;
    PackColumns Columns;
    PackTextOptions Options;
};
void PrintTo(const RoundTrip& pack, std::ostream* out)
{
    *out << pack.Name;
}

// Each text must already be in the exact form the writer gives, as it is compared byte for byte.
// With default options the separator header is expected in the two rows that have quoted fields,
// and not in "Plain". Quoting is expected for fields that contain quotes and for "#1", whose hash
// would otherwise look like a header or comment at the start of a line; commas and semicolons
// alone do not call for it.
const RoundTrip RoundTrips[] = {
    {"Plain", "дом\thouse\nвода́\twater, aqua\nёж\thedgehog; porcupine\n", {}, {}},
    {"SeenCountsAndHeader", "#separator:tab\n#html:false\nдом\thouse\t0\nкот\tcat\t17\n",
     {std::nullopt, std::nullopt, 3}, {true, true}},
    {"MeaningsWithSemicolonsQuotesAndCommas",
     "#separator:tab\nкот\t\"a \"\"cat\"\"; pet, kitty\"\n\"\"\"да\"\"\"\t\"yes; \"\"sure\"\"\"\nдом\thouse; home, flat\n", {}, {}},
    {"QuotesAndAHashAtTheStart", "#separator:tab\n\"#1\"\tfirst\n\"\"\"кот\"\"\"\t\"a \"\"cat\"\"\"\n«да»\t\"\"\"yes\"\"\"\n", {}, {}},
};

class ImportThenExport : public testing::TestWithParam<RoundTrip> { };

// Quoted commas can look like a comma-separated text with more quoted fields than the tab-separated
// one; the text names its separator, so the import splits at the tabs all the same.
TEST(ExportThenImport, KeepsQuotedCommasInTheirField)
{
    // With its quotes doubled, the meaning is written as "yes,""no"",""maybe""". A split at commas
    // would cut it into three pieces, two of them beginning with a quote.
    const std::vector<PackEntry> entries = {
        {1, {EncodeGlyphs("да").Bytes, EncodeGlyphs("yes,\"no\",\"maybe\"").Bytes}, "0"}};
    const WordPack pack = ReadWordPack(WritePackText(entries, {}), {});
    ASSERT_EQ(FaultsOf(pack), "");
    ASSERT_EQ(pack.Entries.size(), 1u);
    // Compares the glyph codes themselves, without decoding, so the word and the meaning must both
    // come back unchanged.
    EXPECT_EQ(pack.Entries[0].Glyphs, entries[0].Glyphs);
}

// Writing out what was read gives the text back, seen-counts and quoting included.
TEST_P(ImportThenExport, GivesTheSameText)
{
    const WordPack pack = ReadWordPack(GetParam().Text, GetParam().Columns);
    // Stops at any fault, since a text written from the remaining entries would differ without
    // telling why.
    ASSERT_EQ(FaultsOf(pack), "");
    EXPECT_EQ(WritePackText(pack.Entries, GetParam().Options), GetParam().Text);
}

// Only the TEST_P runs over this table; the plain test above builds its own entry.
INSTANTIATE_TEST_SUITE_P(Texts, ImportThenExport, testing::ValuesIn(RoundTrips),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
