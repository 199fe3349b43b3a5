/*
 * Gives the picture makers their font, colour mixing, text drawing and pixel rounding. LoadPtSans
 * must run before PtSans, since the family name it finds is shared through LoadedFamily. TextRun
 * measures and draws through the same LayOut, so a measured width matches what is later painted.
 * Errors go to Fail, which ends the process, so callers need no error path.
 */
#include "tools/assetgen/ArtSupport.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

QString LoadedFamily;

} // namespace

void Fail(const QString& message)
{
    std::fprintf(stderr, "quillmere-assets: %s\n", qPrintable(message));
    std::exit(1);
}

QString ToQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

void LoadPtSans(const QString& directory)
{
    // Regular, bold and italic of PT Sans, as fonts-paratype names the files.
    for (const char* file : {"PTS55F.ttf", "PTS75F.ttf", "PTS56F.ttf"}) {
        const QString path = QDir(directory).filePath(QString::fromLatin1(file));
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0)
            Fail(QStringLiteral("cannot load the font %1 (Debian package fonts-paratype)").arg(path));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty())
            Fail(QStringLiteral("the font %1 names no family").arg(path));
        // Each file overwrites the name, so the last one's family is kept; PtSans then selects
        // among the faces by weight and slant.
        LoadedFamily = families.front();
    }
}

QFont PtSans(int pixelSize, QFont::Weight weight, bool italic)
{
    QFont font(LoadedFamily);
    // Pixels rather than points, so text size does not depend on the screen's resolution.
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setItalic(italic);
    // No fallback to another family: a glyph PT Sans lacks must fail, not sneak in.
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

void RequireGlyphs(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    for (const QChar c : text) {
        // Spaces, punctuation and combining accents are passed over without a check.
        if (c.isLetterOrNumber() && !metrics.inFontUcs4(c.unicode()))
            Fail(QStringLiteral("PT Sans has no glyph for '%1'").arg(c));
    }
}

QColor Mix(const QColor& from, const QColor& to, double t)
{
    // t runs from 0, which gives from, to 1, which gives to; red 92 and 40 at 0.5 give 66.
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * t,
                            from.greenF() + (to.greenF() - from.greenF()) * t,
                            from.blueF() + (to.blueF() - from.blueF()) * t);
}

namespace {

void LayOut(const TextRun& run, QTextLayout& layout)
{
    RequireGlyphs(run.Font, run.Text);
    layout.setText(run.Text);
    layout.setFont(run.Font);
    if (run.HighlightStart >= 0) {
        QTextCharFormat format;
        format.setForeground(run.Highlight);
        layout.setFormats({{run.HighlightStart, run.HighlightLength, format}});
    }
    layout.beginLayout();
    // No line width is set, so the text stays on the one line that Width and Draw read.
    layout.createLine();
    layout.endLayout();
}

} // namespace

double TextRun::Width() const
{
    QTextLayout layout;
    LayOut(*this, layout);
    return layout.lineAt(0).naturalTextWidth();
}

void TextRun::Draw(QPainter& painter, QPointF origin) const
{
    QTextLayout layout;
    LayOut(*this, layout);
    painter.save();
    painter.setPen(Colour);
    // The layout is placed by its top, so the ascent is taken off: baseline 84 with ascent 20 puts
    // the top at 64.
    layout.draw(&painter, origin - QPointF(0, layout.lineAt(0).ascent()));
    painter.restore();
}

int DevicePixels(int length, double ratio)
{
    // Halves round away from zero: 45 at ratio 1.5 is 67.5 and becomes 68.
    return static_cast<int>(std::lround(length * ratio));
}
