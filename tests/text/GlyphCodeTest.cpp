#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "wordlib/GlyphCode.h"
#include "wordlib/GlyphStripTable.h"

namespace {

std::string Bytes(std::initializer_list<unsigned> codes)
{
    std::string bytes;
    for (const unsigned code : codes)
        bytes += static_cast<char>(code);
    return bytes;
}

// Every code from 32 to 253 names one glyph and no two codes name the same glyph;
// the codes around them name none.
TEST(GlyphCodeTable, IsABijectionBetweenCodesAndGlyphTexts)
{
    std::set<std::string_view> seen;
    for (unsigned code = 0; code <= 255; ++code) {
        const std::string_view text = GlyphText(static_cast<std::uint8_t>(code));
        if (code < FirstGlyphCode || code > LastGlyphCode) {
            EXPECT_TRUE(text.empty()) << "code " << code << " should have no glyph";
            continue;
        }
        EXPECT_FALSE(text.empty()) << "code " << code << " has no glyph";
        EXPECT_TRUE(seen.insert(text).second) << "code " << code << " repeats the glyph '" << text << "'";
    }
    EXPECT_EQ(seen.size(), GlyphCodeCount);
}

// Word files on players' disks hold these bytes, so a shifted group would change
// every stored word: the first and last code of each group is pinned.
struct AnchorCase {
    unsigned Code;
    std::string_view Text;
};

class GlyphCodeAnchor : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(GlyphCodeAnchor, CodeNamesItsGlyph)
{
    EXPECT_EQ(GlyphText(static_cast<std::uint8_t>(GetParam().Code)), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(GroupEdges, GlyphCodeAnchor,
                         ::testing::Values(
                             // code, glyph
                             AnchorCase{32, " "}, AnchorCase{126, "~"}, AnchorCase{127, "€"},
                             AnchorCase{128, "А"}, AnchorCase{159, "Я"}, AnchorCase{160, "а"},
                             AnchorCase{191, "я"}, AnchorCase{192, "Ё"}, AnchorCase{193, "ё"},
                             AnchorCase{194, "А\u0301"}, AnchorCase{196, "Ё\u0301"}, AnchorCase{203, "Я\u0301"},
                             AnchorCase{204, "а\u0301"}, AnchorCase{213, "я\u0301"}, AnchorCase{214, "«"},
                             AnchorCase{226, "°"}, AnchorCase{227, "Є"}, AnchorCase{236, "ў"},
                             AnchorCase{237, "é"}, AnchorCase{253, "ü"}),
                         [](const auto& info) { return "Code" + std::to_string(info.param.Code); });

// Decoding and encoding again gives back every code, alone and in one long text
// where each glyph stands next to others.
TEST(GlyphCodeRoundTrip, EveryCodeSurvivesDecodeThenEncode)
{
    std::string allCodes;
    for (unsigned code = FirstGlyphCode; code <= LastGlyphCode; ++code) {
        const std::string single(1, static_cast<char>(code));
        const GlyphEncoding encoded = EncodeGlyphs(DecodeGlyphs(single));
        EXPECT_FALSE(encoded.Fault.has_value()) << "code " << code << ": " << encoded.Fault->Describe();
        EXPECT_EQ(encoded.Bytes, single) << "code " << code;
        allCodes += single;
    }
    EXPECT_EQ(EncodeGlyphs(DecodeGlyphs(allCodes)).Bytes, allCodes);
}

struct EncodeCase {
    const char* Name;
    std::string_view Utf8;
    std::string Expected;
};

class GlyphEncodingAccepts : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(GlyphEncodingAccepts, TextBecomesItsCodes)
{
    const GlyphEncoding encoded = EncodeGlyphs(GetParam().Utf8);
    ASSERT_FALSE(encoded.Fault.has_value()) << encoded.Fault->Describe();
    EXPECT_EQ(encoded.Bytes, GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, GlyphEncodingAccepts,
    ::testing::Values(
        // name, UTF-8 input, expected codes
        EncodeCase{"Empty", "", ""},
        EncodeCase{"StressedSmallVowel", "вода\u0301", Bytes({162, 174, 164, 204})},
        EncodeCase{"StressedCapitalFirst", "О\u0301ля", Bytes({198, 171, 191})},
        EncodeCase{"StressBetweenLetters", "у\u0301тро", Bytes({209, 178, 176, 174})},
        EncodeCase{"PrecomposedShortI", "й", Bytes({169})},
        EncodeCase{"DecomposedShortI", "и\u0306", Bytes({169})},
        EncodeCase{"DecomposedCapitalShortI", "И\u0306", Bytes({137})},
        EncodeCase{"DecomposedYo", "е\u0308ж", Bytes({193, 166})},
        EncodeCase{"StressedPrecomposedYo", "ё\u0301", Bytes({206})},
        EncodeCase{"StressedDecomposedYo", "е\u0308\u0301", Bytes({206})},
        EncodeCase{"LatinDecomposedAcute", "cafe\u0301", Bytes({99, 97, 102, 237})},
        EncodeCase{"UkrainianDecomposedYi", "І\u0308", Bytes({231})},
        EncodeCase{"AsciiAndMarks", "«to go» – 5°", Bytes({214, 116, 111, 32, 103, 111, 215, 32, 217, 32, 53, 226})}),
    [](const auto& info) { return std::string(info.param.Name); });

struct FaultCase {
    const char* Name;
    std::string_view Utf8;
    std::size_t ByteOffset;
    std::optional<char32_t> CodePoint;
    std::string_view Character;
};

class GlyphEncodingRefuses : public ::testing::TestWithParam<FaultCase> {};

// The first character without a glyph is reported where it stands, and nothing is encoded.
TEST_P(GlyphEncodingRefuses, FirstUnencodableCharacterIsReported)
{
    const FaultCase& c = GetParam();
    const GlyphEncoding encoded = EncodeGlyphs(c.Utf8);
    ASSERT_TRUE(encoded.Fault.has_value()) << "encoded to " << encoded.Bytes.size() << " bytes";
    EXPECT_EQ(encoded.Fault->ByteOffset, c.ByteOffset);
    EXPECT_EQ(encoded.Fault->CodePoint, c.CodePoint);
    EXPECT_EQ(encoded.Fault->Character, c.Character);
    EXPECT_TRUE(encoded.Bytes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, GlyphEncodingRefuses,
    ::testing::Values(
        // name, UTF-8 input, byte offset, code point (none: not UTF-8), offending bytes
        FaultCase{"HanAfterCyrillic", "дом中ф", 6, U'\u4E2D', "中"},
        FaultCase{"OldCyrillicYat", "ѣ", 0, U'\u0463', "ѣ"},
        FaultCase{"AcuteOnConsonant", "м\u0301", 2, U'\u0301', "\u0301"},
        FaultCase{"SecondAcute", "ё\u0301\u0301", 4, U'\u0301', "\u0301"},
        FaultCase{"Tab", "to\tgo", 2, U'\t', "\t"},
        FaultCase{"TruncatedSequence", "ab\xD0", 2, std::nullopt, "\xD0"},
        FaultCase{"Overlong", "\xC0\xAF", 0, std::nullopt, "\xC0"},
        FaultCase{"Surrogate", "я\xED\xA0\x80", 2, std::nullopt, "\xED"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Converters show this message to whoever wrote the word file.
TEST(GlyphEncodingFault, DescribesCodePointCharacterAndOffset)
{
    EXPECT_EQ(EncodeGlyphs("дом中").Fault->Describe(), "U+4E2D '中' at character 4 has no glyph");
    EXPECT_EQ(EncodeGlyphs("a\tb").Fault->Describe(), "U+0009 at character 2 has no glyph");
    EXPECT_EQ(EncodeGlyphs("ab\xD0").Fault->Describe(), "invalid UTF-8 byte 0xD0 at character 3");
}

// Stressed vowels come back decomposed, everything else precomposed, and a byte
// without a glyph is marked rather than dropped.
TEST(GlyphDecoding, GivesReadableUtf8)
{
    EXPECT_EQ(DecodeGlyphs(Bytes({194, 193, 169, 237})), "А\u0301ёйé");
    EXPECT_EQ(DecodeGlyphs(Bytes({65, 5, 254, 255, 66})), "A\uFFFD\uFFFD\uFFFDB");
}

// The strip table must describe glyphs packed left to right inside the 3750-pixel strip.
TEST(GlyphStripTableLayout, EntriesAreContiguousAndInsideTheStrip)
{
    ASSERT_EQ(GlyphStripTable.size(), GlyphCodeCount);
    std::int32_t expectedLeft = 0;
    for (std::size_t i = 0; i < GlyphStripTable.size(); ++i) {
        EXPECT_GE(GlyphStripTable[i].Width, 1) << "code " << i + 32;
        EXPECT_EQ(GlyphStripTable[i].Left, expectedLeft) << "code " << i + 32;
        expectedLeft = GlyphStripTable[i].Left + GlyphStripTable[i].Width;
    }
    EXPECT_LE(expectedLeft, 3750);
}

// Bytes without an entry, including those whose 8-bit index wraps (0..31), take no room.
TEST(GlyphWordWidthMeasure, CodesWithoutEntryTakeNoRoom)
{
    const std::int32_t plain = GlyphWordWidth("AB");
    EXPECT_EQ(plain, GlyphStripTable['A' - 32].Width + GlyphStripTable['B' - 32].Width);
    EXPECT_EQ(GlyphWordWidth(Bytes({65, 0, 15, 16, 31, 254, 255, 66})), plain);
    EXPECT_EQ(GlyphWordWidth(""), 0);
}

} // namespace
