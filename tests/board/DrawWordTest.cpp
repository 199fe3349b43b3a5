#include "platform/components/Image.h"
#include "support/GameTest.h"
#include "wordlib/GlyphStripTable.h"

#include <QImage>

#include <optional>

namespace {

constexpr int FaceWidth = 310;
constexpr int FaceHeight = 45;

class DrawWord : public GameTest {
protected:
    // The face drawn for the slot, as it stands on the board.
    QImage Face(int slot) const
    {
        const TRect r = game->ButtonRects[static_cast<std::size_t>(slot)];
        return game->Butts->Canvas().Picture().copy(r.Left, r.Top, FaceWidth, FaceHeight);
    }

    QImage Drawn(const std::string& word)
    {
        game->Words.SetCells(0, 0, word);
        game->DrawWord(0);
        return Face(0);
    }

    QImage PlainFace() const { return game->but_down->Canvas().Picture(); }

    // Face column faceX shows strip column stripX in the glyph rows 5..40.
    testing::AssertionResult ShowsStripColumn(const QImage& face, int faceX, int stripX) const
    {
        const QImage& strip = game->FontPic->Canvas().Picture();
        for (int y = 0; y < 36; ++y)
            if (face.pixel(faceX, y + 5) != strip.pixel(stripX, y))
                return testing::AssertionFailure() << "face column " << faceX << " is not strip column "
                                                   << stripX << " at glyph row " << y;
        return testing::AssertionSuccess();
    }

    testing::AssertionResult ShowsPlainColumn(const QImage& face, int faceX) const
    {
        for (int y = 0; y < FaceHeight; ++y)
            if (face.pixel(faceX, y) != PlainFace().pixel(faceX, y))
                return testing::AssertionFailure() << "face column " << faceX << " is not plain at row " << y;
        return testing::AssertionSuccess();
    }

    // The face shows the glyph of the code with its first column at faceX, and nothing else.
    testing::AssertionResult ShowsOneGlyph(const QImage& face, unsigned char code, int faceX) const
    {
        const GlyphPlace g = GlyphStripTable[code - 32];
        for (int x = 0; x < FaceWidth; ++x) {
            const bool inGlyph = x >= faceX && x < faceX + g.Width;
            const auto result = inGlyph ? ShowsStripColumn(face, x, g.Left + x - faceX) : ShowsPlainColumn(face, x);
            if (!result)
                return result;
        }
        return testing::AssertionSuccess();
    }

    static std::optional<unsigned char> CodeOfWidthParity(int parity)
    {
        for (int code = 'A'; code < 254; ++code)
            if (GlyphStripTable[static_cast<std::size_t>(code - 32)].Width % 2 == parity)
                return static_cast<unsigned char>(code);
        return std::nullopt;
    }
};

// A lone glyph of width w starts at face column 4 + (304 - w) / 2, for odd and even widths.
TEST_F(DrawWord, SingleGlyphIsCentred)
{
    for (const int parity : {0, 1}) {
        const auto code = CodeOfWidthParity(parity);
        ASSERT_TRUE(code) << "no glyph of width parity " << parity;
        const int width = GlyphStripTable[*code - 32].Width;
        SCOPED_TRACE(testing::Message() << "code " << int(*code) << " width " << width);
        EXPECT_TRUE(ShowsOneGlyph(Drawn(std::string(1, static_cast<char>(*code))), *code, 4 + (304 - width) / 2));
    }
}

// Glyphs touch: the second starts where the first ended.
TEST_F(DrawWord, GlyphsStandSideBySide)
{
    const GlyphPlace a = GlyphStripTable['A' - 32];
    const GlyphPlace b = GlyphStripTable['b' - 32];
    const QImage face = Drawn("Ab");
    const int start = 4 + (304 - a.Width - b.Width) / 2;
    for (int x = 0; x < a.Width; ++x)
        ASSERT_TRUE(ShowsStripColumn(face, start + x, a.Left + x));
    for (int x = 0; x < b.Width; ++x)
        ASSERT_TRUE(ShowsStripColumn(face, start + a.Width + x, b.Left + x));
}

// Codes without a glyph (254, 255, 0..15) and codes past the table (16..31) draw nothing
// and take no room.
TEST_F(DrawWord, CodesWithoutGlyphDrawNothingAndTakeNoRoom)
{
    const QImage alone = Drawn("A");
    for (const int code : {254, 255, 0, 9, 15, 16, 24, 31}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(Drawn(std::string("A") + static_cast<char>(code)), alone);
        EXPECT_EQ(Drawn(std::string(1, static_cast<char>(code))), PlainFace());
    }
}

TEST_F(DrawWord, EmptyCellDrawsThePlainRevealedFace)
{
    EXPECT_EQ(Drawn(""), PlainFace());
}

// A second drawing leaves no trace of the first: the scratch face starts clean every time.
TEST_F(DrawWord, DrawingAgainGivesTheSameFace)
{
    const QImage first = Drawn("Ab");
    Drawn("WWWWWWWWWW");
    EXPECT_EQ(Drawn("Ab"), first);
}

// Repeats one glyph to the given width (and whatever one other glyph makes up the rest).
std::optional<std::string> WordOfWidth(int width)
{
    for (int code = 33; code < 254; ++code) {
        const int w = GlyphStripTable[static_cast<std::size_t>(code - 32)].Width;
        const int rest = width % w;
        const std::string repeated(static_cast<std::size_t>(width / w), static_cast<char>(code));
        if (rest == 0)
            return repeated;
        for (int other = 33; other < 254; ++other)
            if (GlyphStripTable[static_cast<std::size_t>(other - 32)].Width == rest)
                return repeated + static_cast<char>(other);
    }
    return std::nullopt;
}

// A 308-pixel word covers face columns 2..309; a wider one is cut at the face's edges.
TEST_F(DrawWord, WideWordsFillThenOverflowTheFace)
{
    const auto fits = WordOfWidth(308);
    ASSERT_TRUE(fits);
    ASSERT_EQ(GlyphWordWidth(*fits), 308);
    const QImage full = Drawn(*fits);
    const GlyphPlace first = GlyphStripTable[static_cast<unsigned char>((*fits)[0]) - 32];
    EXPECT_TRUE(ShowsPlainColumn(full, 1));
    EXPECT_TRUE(ShowsStripColumn(full, 2, first.Left));

    const auto wide = WordOfWidth(320);
    ASSERT_TRUE(wide);
    const QImage cut = Drawn(*wide);
    const GlyphPlace firstWide = GlyphStripTable[static_cast<unsigned char>((*wide)[0]) - 32];
    // (304 - 320) / 2 = -8: the first glyph starts 4 columns left of the face.
    EXPECT_TRUE(ShowsStripColumn(cut, 0, firstWide.Left + 4));
    for (int y = 0; y < FaceHeight; ++y)
        ASSERT_EQ(game->Butts->Canvas().Pixels(312, y), clNavy) << "a wide word spilled off its button";
}

// Each slot reads its own cell: left words from column 0, meanings from column 1 of row slot - 8.
TEST_F(DrawWord, SlotsReadTheirOwnCells)
{
    struct Case {
        int slot, col, row;
    };
    for (const Case c : {Case{0, 0, 0}, Case{7, 0, 7}, Case{8, 1, 0}, Case{15, 1, 7}}) {
        SCOPED_TRACE(c.slot);
        game->Words = TStringGrid();
        game->Words.SetCells(c.col, c.row, "A");
        game->DrawWord(c.slot);
        const QImage withWord = Face(c.slot);
        EXPECT_NE(withWord, PlainFace());
        game->Words = TStringGrid();
        game->Words.SetCells(1 - c.col, c.row, "A");
        game->DrawWord(c.slot);
        EXPECT_EQ(Face(c.slot), PlainFace());
    }
}

// The strip's rows are the revealed face's rows 5..40, so glyph backgrounds blend in.
TEST_F(DrawWord, StripBackgroundMatchesRevealedFace)
{
    const GlyphPlace space = GlyphStripTable[0];
    const QImage& strip = game->FontPic->Canvas().Picture();
    for (int y = 0; y < 36; ++y)
        EXPECT_EQ(strip.pixel(space.Left, y), PlainFace().pixel(150, y + 5)) << "row " << y;
}

}
