#include "tools/assetgen/IconArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTransform>

#include <cmath>
#include <vector>

#include "app/ProgramIdentity.h"
#include "tools/assetgen/ArtSupport.h"

namespace {

// The design is drawn on a square of this many units, whatever the pixel size.
constexpr double Units = 256;

const QColor HiddenFace(66, 101, 187);
const QColor Gold(214, 182, 96);
const QColor Cream(255, 251, 240);
const QColor Brown(126, 92, 46);
const QString Letter = QStringLiteral("Я");

struct IconShape {
    QPainterPath Path;
    QColor Fill;
};

struct Card {
    QRectF Rect;
    double Angle;
    double Radius;
    double Rim;
};

QPainterPath RoundedRect(const QRectF& rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath Turned(const QPainterPath& path, const Card& card)
{
    const QPointF centre = card.Rect.center();
    return QTransform()
        .translate(centre.x(), centre.y())
        .rotate(card.Angle)
        .translate(-centre.x(), -centre.y())
        .map(path);
}

// The rim and the face of a card, as two shapes.
void AddCard(std::vector<IconShape>& shapes, const Card& card, const QColor& rim, const QColor& face)
{
    shapes.push_back({Turned(RoundedRect(card.Rect, card.Radius), card), rim});
    const QRectF inner = card.Rect.adjusted(card.Rim, card.Rim, -card.Rim, -card.Rim);
    shapes.push_back({Turned(RoundedRect(inner, card.Radius - card.Rim / 2), card), face});
}

// The gold diamond on a face-down card, at a point of the card before it is turned.
QPainterPath Diamond(const Card& card, QPointF centre, double halfWidth)
{
    QPainterPath diamond;
    diamond.moveTo(centre.x(), centre.y() - halfWidth * 1.4);
    diamond.lineTo(centre.x() + halfWidth, centre.y());
    diamond.lineTo(centre.x(), centre.y() + halfWidth * 1.4);
    diamond.lineTo(centre.x() - halfWidth, centre.y());
    diamond.closeSubpath();
    return Turned(diamond, card);
}

// The letter's outline in PT Sans Bold, its ink scaled to the given height and centred on the card;
// with a grid, its ink box starts on a grid line, so that small sizes draw it on whole pixels.
QPainterPath LetterOn(const Card& card, double inkHeight, double grid)
{
    QPainterPath letter;
    letter.addText(0, 0, PtSans(200, QFont::Bold), Letter);
    const QRectF ink = letter.boundingRect();
    const double scale = inkHeight / ink.height();
    const QPointF centre = card.Rect.center();
    const QTransform fit = QTransform()
                               .translate(centre.x(), centre.y())
                               .scale(scale, scale)
                               .translate(-ink.center().x(), -ink.center().y());
    QPainterPath placed = fit.map(letter);
    if (grid > 0) {
        const QPointF corner = placed.boundingRect().topLeft();
        placed.translate(std::round(corner.x() / grid) * grid - corner.x(),
                         std::round(corner.y() / grid) * grid - corner.y());
    }
    return Turned(placed, card);
}

struct IconDesign {
    Card Back;
    Card Front;
    // Where the diamond shows on the back card, clear of the front one.
    QPointF Diamond;
    double DiamondHalfWidth;
    double LetterHeight;
    double LetterGrid;
};

// Small sizes: upright cards on a 16-unit grid, one unit per pixel at 16 pixels.
const IconDesign SmallDesign{{{0, 0, 160, 192}, 0, 32, 16}, {{64, 32, 192, 224}, 0, 32, 16}, {40, 96}, 16, 160, 16};
const IconDesign LargeDesign{{{28, 20, 132, 184}, -14, 18, 9}, {{92, 56, 140, 190}, 9, 18, 9}, {68, 70}, 18, 104, 0};

std::vector<IconShape> IconShapes(const IconDesign& design)
{
    std::vector<IconShape> shapes;
    AddCard(shapes, design.Back, Gold, HiddenFace);
    shapes.push_back({Diamond(design.Back, design.Diamond, design.DiamondHalfWidth), Gold});
    AddCard(shapes, design.Front, Brown, Cream);
    shapes.push_back({LetterOn(design.Front, design.LetterHeight, design.LetterGrid), Navy});
    return shapes;
}

QString SvgNumber(double value)
{
    return QString::number(value, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

QString SvgPathData(const QPainterPath& path)
{
    QStringList data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const QString point = SvgNumber(element.x) + QLatin1Char(' ') + SvgNumber(element.y);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            data << QStringLiteral("M") + point;
            break;
        case QPainterPath::LineToElement:
            data << QStringLiteral("L") + point;
            break;
        case QPainterPath::CurveToElement:
            data << QStringLiteral("C") + point;
            break;
        case QPainterPath::CurveToDataElement:
            data << point;
            break;
        }
    }
    return data.join(QLatin1Char(' '));
}

} // namespace

QImage MakeIcon(int pixelSize)
{
    QImage icon(pixelSize, pixelSize, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixelSize / Units, pixelSize / Units);
    for (const IconShape& shape : IconShapes(pixelSize <= 24 ? SmallDesign : LargeDesign))
        painter.fillPath(shape.Path, shape.Fill);
    return icon;
}

QByteArray MakeIconSvg()
{
    QString svg = QStringLiteral(
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n")
                      .arg(Units);
    for (const IconShape& shape : IconShapes(LargeDesign)) {
        svg += QStringLiteral("  <path fill=\"%1\" fill-rule=\"evenodd\" d=\"%2\"/>\n")
                   .arg(shape.Fill.name(), SvgPathData(shape.Path));
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

QString IconPngPath(int pixelSize)
{
    return QStringLiteral("packaging/icons/hicolor/%1x%1/apps/%2.png")
        .arg(pixelSize)
        .arg(QLatin1String(DesktopApplicationId));
}

QString IconSvgPath()
{
    return QStringLiteral("packaging/icons/hicolor/scalable/apps/%1.svg").arg(QLatin1String(DesktopApplicationId));
}
