/*
 * Runs the asset generator into the current folder and compares its pictures, glyph table and
 * icons with the committed ones, then checks the committed glyph strip for two properties that its
 * table relies on. The comparison needs the generator to have finished with exit code 0, because
 * everything after it reads the generated files. The strip tests don't run the generator: they
 * share one loaded copy of the strip and of the button face behind it, and use the glyph table to
 * find each glyph's columns.
 */
#include "support/TempDirTest.h"
#include "wordlib/GlyphCode.h"
#include "wordlib/GlyphStripTable.h"

#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>

#include <string>

namespace {

const QString Assets = QStringLiteral(QUILLMERE_SOURCE_DIR "/assets/");
const QString Fonts = QStringLiteral("/usr/share/fonts/truetype/paratype");

// An unreadable picture records a failure but does not stop the test; the caller then gets a null
// image. Converting to RGB32 leaves the colours alone to be compared, since QImage's equality also
// looks at the pixel format.
QImage Committed(const char* name)
{
    QImage picture(Assets + QLatin1String(name));
    EXPECT_FALSE(picture.isNull()) << "assets/" << name << " cannot be read";
    return picture.convertToFormat(QImage::Format_RGB32);
}

using AssetFiles = TempDirTest;

// The strip and its table, the faces, the splash, the chart and the icons are exactly what the
// generator makes now: none was changed without the others, or by hand.
TEST_F(AssetFiles, AreWhatTheGeneratorMakes)
{
    // The generator is handed this font folder, so without the font there is nothing to compare,
    // and the test is skipped rather than failed.
    if (!QDir(Fonts).exists(QStringLiteral("PTS55F.ttf")))
        GTEST_SKIP() << "PT Sans is not installed (Debian package fonts-paratype)";
    // The output goes one level below the current folder because the icons are written beside it;
    // they are looked for there further down.
    const QString out = QDir::current().filePath(QStringLiteral("assets"));
    ASSERT_TRUE(QDir().mkpath(out));
    QProcess tool;
    tool.start(QStringLiteral(ASSETS_TOOL), {QStringLiteral("--fonts"), Fonts, out});
    // The limit is in milliseconds, so two minutes. The result is also false if the tool could not
    // be started.
    ASSERT_TRUE(tool.waitForFinished(120000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();

    QStringList pictures;
    for (const char* picture : {"FontPic", "but_down", "but_up", "Begin", "Alphabet"}) {
        pictures << QStringLiteral("%1.png").arg(QLatin1String(picture));
        for (const char* ratio : {"1.25", "1.5", "2", "2.5", "3", "4"})
            pictures << QStringLiteral("%1@%2x.png").arg(QLatin1String(picture), QLatin1String(ratio));
    }
    for (const QString& name : pictures) {
        SCOPED_TRACE(name.toStdString());
        // If neither copy could be read, two null images would compare equal, but Committed has
        // then already recorded a failure.
        const QImage made = QImage(out + QLatin1Char('/') + name).convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(made == Committed(name.toUtf8().constData()))
            << "regenerate the assets with quillmere-assets (assets/README.md)";
    }
    QFile made(out + QStringLiteral("/glyph_table.inc"));
    QFile committed(Assets + QStringLiteral("glyph_table.inc"));
    ASSERT_TRUE(made.open(QIODevice::ReadOnly) && committed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(made.readAll() == committed.readAll()) << "glyph_table.inc is not the table of the strip";

    // The icons, which the generator writes into packaging/ beside the assets directory.
    const QDir madeIcons(QDir::current().filePath(QStringLiteral("packaging/icons")));
    const QDir committedIcons(QStringLiteral(QUILLMERE_SOURCE_DIR "/packaging/icons"));
    QStringList madeNames;
    for (QDirIterator icons(madeIcons.path(), QDir::Files, QDirIterator::Subdirectories); icons.hasNext();)
        madeNames << madeIcons.relativeFilePath(icons.next());
    QStringList committedNames;
    for (QDirIterator icons(committedIcons.path(), QDir::Files, QDirIterator::Subdirectories); icons.hasNext();)
        committedNames << committedIcons.relativeFilePath(icons.next());
    // QDirIterator promises no order, so both lists are sorted before they are compared.
    madeNames.sort();
    committedNames.sort();
    // Comparing the names catches a committed icon that the generator no longer makes, which the
    // loop over the made names would pass by.
    EXPECT_EQ(madeNames, committedNames);
    for (const QString& name : madeNames) {
        SCOPED_TRACE(name.toStdString());
        QFile madeIcon(madeIcons.filePath(name));
        QFile committedIcon(committedIcons.filePath(name));
        ASSERT_TRUE(madeIcon.open(QIODevice::ReadOnly) && committedIcon.open(QIODevice::ReadOnly));
        // PNG icons are compared as decoded images, so a difference in compression alone does not
        // count; other icons must match byte for byte.
        if (name.endsWith(QStringLiteral(".png"))) {
            EXPECT_TRUE(QImage::fromData(madeIcon.readAll()) == QImage::fromData(committedIcon.readAll()))
                << "regenerate the icons with quillmere-assets (assets/README.md)";
        } else {
            EXPECT_TRUE(madeIcon.readAll() == committedIcon.readAll()) << "the scalable icon is not what the generator makes";
        }
    }
}

class GlyphStrip : public testing::Test {
protected:
    // GoogleTest calls this once before the first test of the suite, with no fixture object yet,
    // so both pictures are static. The tests only read them.
    static void SetUpTestSuite()
    {
        strip_ = Committed("FontPic.png");
        face_ = Committed("but_down.png");
    }

    // The strip's background in row y: the revealed face's row y + 5, the same in every column.
    static QRgb Background(int y) { return face_.pixel(100, y + 5); }

    static inline QImage strip_;
    static inline QImage face_;
};

// Every glyph is followed by a column of bare background, so that no two letters of a word
// touch on a button.
TEST_F(GlyphStrip, EveryCellEndsInABlankColumn)
{
    for (std::size_t i = 0; i < GlyphStripTable.size(); ++i) {
        // The blank column is part of the cell's width: a cell with Left 10 and Width 7 covers
        // columns 10 to 16, and 16 must be bare.
        const int last = GlyphStripTable[i].Left + GlyphStripTable[i].Width - 1;
        for (int y = 0; y < strip_.height(); ++y) {
            ASSERT_EQ(strip_.pixel(last, y), Background(y)) << "code " << i + 32 << " at row " << y;
        }
    }
}

// The stress colour marks the stressed vowels and nothing else: и́ and й differ in colour.
TEST_F(GlyphStrip, OnlyStressedVowelsCarryTheStressColour)
{
    // The bounds are strict: red 151 with green and blue 109 counts, red 150 does not.
    const auto isStressColour = [](QRgb pixel) {
        const QColor colour(pixel);
        return colour.red() > 150 && colour.green() < 110 && colour.blue() < 110;
    };
    // The counter is wider than the 8-bit code, so it can pass the last code and end the loop even
    // if that is 255.
    for (unsigned code = FirstGlyphCode; code <= LastGlyphCode; ++code) {
        const std::string text(GlyphText(static_cast<std::uint8_t>(code)));
        // Sizes are in UTF-8 bytes: a Cyrillic vowel takes two and the combining accent two more,
        // so a stressed vowel has four. Asking for more than two leaves out a glyph that is the
        // accent alone.
        const bool stressed = text.size() > 2 && text.ends_with("\u0301");
        const GlyphPlace place = GlyphStripTable[code - FirstGlyphCode];
        int marked = 0;
        for (int x = place.Left; x < place.Left + place.Width; ++x)
            for (int y = 0; y < strip_.height(); ++y)
                marked += isStressColour(strip_.pixel(x, y)) ? 1 : 0;
        // A stressed vowel needs at least four marked pixels in its cell, while a single one is
        // too many for any other glyph.
        if (stressed) {
            EXPECT_GE(marked, 4) << "code " << code << " '" << text << "' has a faint stress mark";
        } else {
            EXPECT_EQ(marked, 0) << "code " << code << " '" << text << "'";
        }
    }
}

} // namespace
