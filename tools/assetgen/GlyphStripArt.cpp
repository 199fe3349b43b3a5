#include "tools/assetgen/GlyphStripArt.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "tools/assetgen/ArtSupport.h"
#include "wordlib/GlyphCode.h"

namespace {

constexpr int FaceWidth = 310;
constexpr int FaceHeight = 45;
constexpr int StripWidth = 3750;
constexpr int StripHeight = 36;
// The renderer copies strip row r onto face row r + 5.
constexpr int StripTopOnFace = 5;
// Puts the middle of mixed capitals and small letters on the face's middle row, with
// room above for an accent on a capital.
constexpr int StripBaseline = 25;
// Ink fainter than this may be cut off at a cell's edge without visible loss.
constexpr int VisibleCoverage = 64;
// A blank column after every glyph, so that broad letters (Ж, Т, д, у) never touch.
constexpr int GlyphSpacing = 1;
// Room around a glyph's pen position when it is drawn alone, for ink that overhangs.
constexpr int ScratchMargin = 16;

const QColor Ink(30, 30, 62);
// The stress mark stands out in colour and weight, so that и́ is told from й at a glance.
const QColor StressInk(196, 40, 24);
constexpr char16_t CombiningAcute = u'\u0301';

struct FaceColours {
    QColor Top;
    QColor Bottom;
    QColor Outline;
    QColor Highlight;
    QColor Shadow;
};

const FaceColours Revealed{{255, 251, 240}, {241, 226, 192}, {126, 92, 46}, {255, 255, 252}, {214, 190, 140}};
const FaceColours Hidden{{92, 132, 214}, {40, 70, 160}, {214, 182, 96}, {150, 182, 240}, {28, 48, 118}};

// The shade of a face's row; a row of device pixels takes the shade of where it stands.
QColor FaceRow(const FaceColours& colours, double row)
{
    return Mix(colours.Top, colours.Bottom, row / (FaceHeight - 1));
}

QImage MakeFace(const FaceColours& colours, double ratio)
{
    QImage face(DevicePixels(FaceWidth, ratio), DevicePixels(FaceHeight, ratio), QImage::Format_RGB32);
    face.fill(Navy);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(ratio, ratio);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.Outline);
    painter.drawRoundedRect(QRectF(0, 0, FaceWidth, FaceHeight), 5, 5);
    painter.setBrush(colours.Shadow);
    painter.drawRoundedRect(QRectF(1, 1, FaceWidth - 2, FaceHeight - 2), 4, 4);
    painter.setBrush(colours.Highlight);
    painter.drawRoundedRect(QRectF(1, 1, FaceWidth - 3, FaceHeight - 3), 4, 4);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.resetTransform();
    // The interior is shaded by row only, so glyph cells copied onto it leave no seams.
    const int left = DevicePixels(2, ratio);
    const int right = DevicePixels(FaceWidth - 2, ratio);
    for (int row = DevicePixels(2, ratio); row < DevicePixels(FaceHeight - 2, ratio); ++row)
        painter.fillRect(left, row, right - left, 1, FaceRow(colours, row / ratio));
    return face;
}

struct InkExtent {
    int Left;
    int Right;
};

// The coverage of text drawn alone with its pen at (ScratchMargin, ScratchMargin + StripBaseline),
// in device pixels at the ratio.
QImage Coverage(const QFont& font, const QString& text, int advance, double ratio = 1)
{
    QImage scratch(DevicePixels(advance + 2 * ScratchMargin, ratio), DevicePixels(StripHeight + 2 * ScratchMargin, ratio),
                   QImage::Format_Grayscale8);
    scratch.fill(0);
    QPainter painter(&scratch);
    painter.scale(ratio, ratio);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(ScratchMargin, ScratchMargin + StripBaseline, text);
    return scratch;
}

// A glyph as two layers: the letter in ink and, for a stressed vowel, its stress mark,
// drawn apart in its own colour and a pixel broader than the font draws it.
struct GlyphLayers {
    QString Letter;
    QImage Stress; // coverage, null for a glyph without a stress mark
};

GlyphLayers SplitStress(const QFont& font, const QString& text, int advance, double ratio = 1)
{
    if (!text.endsWith(CombiningAcute))
        return {text, {}};
    const QString letter = text.chopped(1);
    const QImage whole = Coverage(font, text, advance, ratio);
    const QImage plain = Coverage(font, letter, advance, ratio);
    const auto mark = [&](int x, int y) {
        if (x < 0 || y < 0)
            return 0;
        return std::max(0, whole.constScanLine(y)[x] - plain.constScanLine(y)[x]);
    };
    // Spreading the mark one pixel right and one down makes its hairline a stroke.
    const int spread = DevicePixels(1, ratio);
    QImage stress(whole.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < whole.height(); ++y) {
        uchar* line = stress.scanLine(y);
        for (int x = 0; x < whole.width(); ++x) {
            int strongest = 0;
            for (int dy = 0; dy <= spread; ++dy)
                for (int dx = 0; dx <= spread; ++dx)
                    strongest = std::max(strongest, mark(x - dx, y - dy));
            line[x] = static_cast<uchar>(strongest);
        }
    }
    return {letter, stress};
}

// Where a glyph leaves visible ink, relative to its pen position; fails when any ink
// would fall outside the strip's rows.
InkExtent MeasureInk(const QImage& coverage, const QString& text, int advance)
{
    InkExtent ink{advance, -1};
    for (int y = 0; y < coverage.height(); ++y) {
        const uchar* line = coverage.constScanLine(y);
        for (int x = 0; x < coverage.width(); ++x) {
            if (line[x] == 0)
                continue;
            if (y < ScratchMargin || y >= ScratchMargin + StripHeight)
                Fail(QStringLiteral("'%1' does not fit the strip's %2 rows").arg(text).arg(StripHeight));
            if (line[x] >= VisibleCoverage) {
                ink.Left = std::min(ink.Left, x - ScratchMargin);
                ink.Right = std::max(ink.Right, x - ScratchMargin);
            }
        }
    }
    return ink;
}

InkExtent Union(InkExtent a, InkExtent b)
{
    return {std::min(a.Left, b.Left), std::max(a.Right, b.Right)};
}

// The stress coverage as a picture in the stress colour, ready to lay over the letter.
QImage Tinted(const QImage& coverage)
{
    QImage tinted(coverage.size(), QImage::Format_ARGB32);
    for (int y = 0; y < coverage.height(); ++y) {
        const uchar* line = coverage.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(tinted.scanLine(y));
        for (int x = 0; x < coverage.width(); ++x)
            out[x] = qRgba(StressInk.red(), StressInk.green(), StressInk.blue(), line[x]);
    }
    return tinted;
}

} // namespace

QImage MakeRevealedFace(double ratio)
{
    return MakeFace(Revealed, ratio);
}

QImage MakeHiddenFace(double ratio)
{
    QImage face = MakeFace(Hidden, ratio);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(ratio, ratio);
    const QPointF centre(FaceWidth / 2.0, FaceHeight / 2.0);
    QColor faded = Hidden.Outline;
    faded.setAlpha(0);
    for (const int side : {-1, 1}) {
        QLinearGradient rule(centre.x() + side * 70, 0, centre.x() + side * 10, 0);
        rule.setColorAt(0, faded);
        rule.setColorAt(1, Hidden.Outline);
        painter.fillRect(QRectF(side < 0 ? centre.x() - 70 : centre.x() + 10, centre.y() - 0.5, 60, 1), rule);
    }
    QPainterPath diamond;
    diamond.moveTo(centre.x(), centre.y() - 6);
    diamond.lineTo(centre.x() + 6, centre.y());
    diamond.lineTo(centre.x(), centre.y() + 6);
    diamond.lineTo(centre.x() - 6, centre.y());
    diamond.closeSubpath();
    painter.fillPath(diamond, Hidden.Outline);
    return face;
}

// Glyphs stand side by side from the strip's left edge. A cell is the glyph's advance,
// widened where visible ink overhangs it (Г's arm, j's tail), because the renderer
// cannot let neighbouring glyphs overlap, and followed by one blank column.
GlyphStrip RenderGlyphStrip(double ratio)
{
    const QFont font = PtSans(GlyphPixelSize);
    GlyphStrip strip{QImage(DevicePixels(StripWidth, ratio), DevicePixels(StripHeight, ratio), QImage::Format_RGB32), {}};
    QPainter painter(&strip.Picture);
    // Row r of the strip lands on face row r + 5, in device pixels as the game rounds them.
    const int topOnFace = DevicePixels(StripTopOnFace, ratio);
    for (int row = 0; row < strip.Picture.height(); ++row)
        painter.fillRect(0, row, strip.Picture.width(), 1, FaceRow(Revealed, (row + topOnFace) / ratio));
    painter.scale(ratio, ratio);
    painter.setFont(font);
    painter.setPen(Ink);
    const QFontMetrics metrics(font);
    int left = 0;
    for (unsigned code = FirstGlyphCode; code <= LastGlyphCode; ++code) {
        const QString text = ToQString(GlyphText(static_cast<std::uint8_t>(code)));
        RequireGlyphs(font, text);
        const int advance = metrics.horizontalAdvance(text);
        const GlyphLayers layers = SplitStress(font, text, advance);
        InkExtent ink = MeasureInk(Coverage(font, layers.Letter, advance), text, advance);
        if (!layers.Stress.isNull())
            ink = Union(ink, MeasureInk(layers.Stress, text, advance));
        const int lead = std::max(0, -ink.Left);
        const int width = lead + std::max(advance, ink.Right + 1) + GlyphSpacing;
        if (left + width > StripWidth)
            Fail(QStringLiteral("the glyphs need more than %1 pixels at %2 px").arg(StripWidth).arg(GlyphPixelSize));
        // Faint ink beyond the cell's own columns is cut off, so the blank column stays blank.
        painter.setClipRect(left, 0, width - GlyphSpacing, StripHeight);
        painter.drawText(left + lead, StripBaseline, layers.Letter);
        if (!layers.Stress.isNull()) {
            const QImage stress = ratio == 1 ? layers.Stress : SplitStress(font, text, advance, ratio).Stress;
            painter.drawImage(QRectF(left + lead - ScratchMargin, -ScratchMargin, stress.width() / ratio,
                                     stress.height() / ratio),
                              Tinted(stress));
        }
        strip.Cells.push_back({static_cast<std::uint8_t>(code), left, width});
        left += width;
    }
    return strip;
}

QByteArray GlyphTableText(const std::vector<GlyphCell>& cells)
{
    QByteArray text = QByteArrayLiteral("// Generated by quillmere-assets (PT Sans, ") + QByteArray::number(GlyphPixelSize)
                      + QByteArrayLiteral(" px): {left, width} in FontPic.png of glyph codes 32..253.\n");
    for (const GlyphCell& cell : cells) {
        // The glyph is quoted so that a backslash never ends a comment line.
        text += QStringLiteral("{%1, %2}, // %3 '%4'\n")
                    .arg(cell.Left)
                    .arg(cell.Width)
                    .arg(cell.Code)
                    .arg(ToQString(GlyphText(cell.Code)))
                    .toUtf8();
    }
    return text;
}
