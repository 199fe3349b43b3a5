/*
 * Paints the splash and the alphabet chart. Both makers size the image in device pixels and then
 * scale the painter, so every coordinate after that is in the game's pixels and one set of numbers
 * serves all ratios. The chart hands each entry of AlphabetCards to DrawCard, which measures its
 * text before placing it. Text that does not fit its card ends the program through Fail instead of
 * being clipped or shrunk further.
 */
#include "tools/assetgen/ChartArt.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <vector>

#include "tools/assetgen/ArtSupport.h"
#include "windows/AlphabetCards.h"

namespace {

const QColor Paper(255, 251, 240);
const QColor PaperShade(241, 226, 192);
const QColor Brown(126, 92, 46);
const QColor Gold(214, 182, 96);
const QColor TitleInk(24, 36, 110);
const QColor Ink(30, 30, 62);
const QColor Muted(96, 96, 120);
const QColor Accent(168, 52, 36);

void DrawCentred(QPainter& painter, const TextRun& run, double centreX, double baseline)
{
    // A run 300 wide centred on 200 starts at 50.
    run.Draw(painter, QPointF(centreX - run.Width() / 2, baseline));
}

// Draws a diamond between two thin rules that fade out away from it. The rules stop 9 from the
// centre and the diamond reaches 5, leaving a gap of 4. halfWidth must be more than 9: with centre
// 200 and halfWidth 120 the rules cover 80 to 191 and 209 to 320.
void DrawOrnament(QPainter& painter, QPointF centre, double halfWidth, const QColor& colour)
{
    // The same colour with no opacity, so the rule fades without changing hue.
    QColor faded = colour;
    faded.setAlpha(0);
    for (const int side : {-1, 1}) {
        // Runs from the outer end inwards on both sides, so the same two colour stops serve left
        // and right.
        QLinearGradient rule(centre.x() + side * halfWidth, 0, centre.x() + side * 9, 0);
        rule.setColorAt(0, faded);
        rule.setColorAt(1, colour);
        const double left = side < 0 ? centre.x() - halfWidth : centre.x() + 9;
        painter.fillRect(QRectF(left, centre.y() - 0.5, halfWidth - 9, 1), rule);
    }
    QPainterPath diamond;
    diamond.moveTo(centre.x(), centre.y() - 5);
    diamond.lineTo(centre.x() + 5, centre.y());
    diamond.lineTo(centre.x(), centre.y() + 5);
    diamond.lineTo(centre.x() - 5, centre.y());
    diamond.closeSubpath();
    painter.fillPath(diamond, colour);
}

constexpr int LetterBoxWidth = 54;

// The example word with its featured letter picked out, the stress mark kept on its vowel.
TextRun ExampleRun(const AlphabetLetter& letter, const QFont& font)
{
    const QString example = ToQString(letter.Example);
    TextRun run{example, font, Ink};
    const QString small = ToQString(letter.Small);
    const QString capital = ToQString(letter.Capital);
    // The capital is tried first, then the small letter, and only the first occurrence is
    // highlighted.
    int at = example.indexOf(capital);
    if (at < 0)
        at = example.indexOf(small);
    if (at < 0)
        Fail(QStringLiteral("the example '%1' lacks its letter %2").arg(example, small));
    // Counts the combining marks after the letter, so the accent takes the highlight too: for о in
    // "сло́во" the start is 2 and the length 2.
    int length = 1;
    while (at + length < example.size() && example.at(at + length).category() == QChar::Mark_NonSpacing)
        ++length;
    run.HighlightStart = at;
    run.HighlightLength = length;
    run.Highlight = Accent;
    return run;
}

void DrawCard(QPainter& painter, const AlphabetLetter& letter, QRect card)
{
    painter.setPen(QColor(226, 212, 182));
    painter.setBrush(QColor(255, 250, 238));
    // The half-pixel inset centres the one-pixel outline on whole pixels and keeps it inside the
    // card.
    painter.drawRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    const QRect letterBox(card.left() + 3, card.top() + 3, LetterBoxWidth, card.height() - 6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(226, 233, 250));
    painter.drawRoundedRect(letterBox, 4, 4);

    const TextRun letters{ToQString(letter.Capital) + QStringLiteral(" ") + ToQString(letter.Small),
                          PtSans(25, QFont::Bold), TitleInk};
    DrawCentred(painter, letters, letterBox.center().x() + 0.5, letterBox.top() + 28);

    // QRect::right() is left + width - 1, so the text starts 62 from the card's left edge, and a
    // card 200 wide has room for 133.
    const double textLeft = letterBox.right() + 6;
    const double room = card.right() - 4 - textLeft;
    const QString capital = ToQString(letter.Capital);
    const auto fail = [&] { Fail(QStringLiteral("the card of %1 is too narrow").arg(capital)); };

    // The notes line up after the Latin letters, and what does not fit there takes a line of its own.
    std::vector<std::vector<TextRun>> lines{{{ToQString(letter.Latin), PtSans(13, QFont::Normal, true), Muted}}};
    // Adds a note to the last line or starts a new one. With room 133, Latin letters 10 wide, gaps
    // of 6 and two notes of 60, the first note brings the line to 76; the second would make it
    // 142, so it moves down.
    const auto add = [&](const TextRun& note) {
        const TextRun gap{QStringLiteral("  "), note.Font, note.Colour};
        double used = 0;
        for (const TextRun& run : lines.back())
            used += run.Width();
        // Tested first because a note wider than a whole line would not fit on a new line either.
        if (note.Width() > room)
            fail();
        if (used + gap.Width() + note.Width() <= room) {
            lines.back().push_back(gap);
            lines.back().push_back(note);
        } else {
            // No gap here, so the note starts flush with the text above it.
            lines.push_back({note});
        }
    };
    // Name and sound are optional, and a letter without one simply gets a shorter list of notes.
    if (letter.Name)
        add({ToQString(letter.Name), PtSans(12), TitleInk});
    if (letter.Sound)
        add({ToQString(letter.Sound), PtSans(12), Brown});
    // Two lines of notes are the limit; noteBaselines below has just two places.
    if (lines.size() > 2)
        fail();

    // The example's own line is not in lines, so two lines of notes make three in all. The example
    // and its meaning then shrink by a pixel each to make room.
    const bool threeLines = lines.size() == 2;
    const TextRun example = ExampleRun(letter, PtSans(threeLines ? 15 : 16, QFont::Bold));
    const TextRun meaning{QStringLiteral(" – ") + ToQString(letter.Meaning), PtSans(threeLines ? 13 : 14), Muted};
    if (example.Width() + meaning.Width() > room)
        fail();
    // Three lines stand 12.5 apart, at 13, 25.5 and 38.5. With a single line of notes the second
    // value is not read.
    const std::array<double, 2> noteBaselines = threeLines ? std::array<double, 2>{13, 25.5}
                                                           : std::array<double, 2>{15, 0};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        double x = textLeft;
        for (const TextRun& run : lines[i]) {
            run.Draw(painter, QPointF(x, card.top() + noteBaselines[i]));
            x += run.Width();
        }
    }
    const double exampleBaseline = card.top() + (threeLines ? 38.5 : 35);
    example.Draw(painter, QPointF(textLeft, exampleBaseline));
    // The meaning starts where the example ends and shares its baseline, though its font is
    // smaller.
    meaning.Draw(painter, QPointF(textLeft + example.Width(), exampleBaseline));
}

} // namespace

QImage MakeSplash(double ratio)
{
    // At ratio 1.25 this is 500 x 250. The format has no transparency, so the corners need the
    // board's colour painted in.
    QImage splash(DevicePixels(400, ratio), DevicePixels(200, ratio), QImage::Format_RGB32);
    splash.fill(Navy);
    QPainter painter(&splash);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(ratio, ratio);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Gold);
    // The gold fills the whole picture and the paper, inset by 3, leaves it showing as a border.
    // The paper's corner radius is 13, which is 16 less the inset, so the border keeps its width
    // round the corners.
    painter.drawRoundedRect(QRectF(0, 0, 400, 200), 16, 16);
    QLinearGradient paper(0, 3, 0, 197);
    paper.setColorAt(0, Paper);
    paper.setColorAt(1, PaperShade);
    painter.setBrush(paper);
    painter.drawRoundedRect(QRectF(3, 3, 394, 194), 13, 13);
    painter.setPen(QPen(Brown, 1));
    painter.setBrush(Qt::NoBrush);
    // Edges at 9.5 and 390.5 put the one-pixel line on whole pixels at ratio 1.
    painter.drawRoundedRect(QRectF(9.5, 9.5, 381, 181), 9, 9);

    DrawCentred(painter, {QStringLiteral("Quillmere"), PtSans(62, QFont::Bold), TitleInk}, 200, 84);
    DrawOrnament(painter, QPointF(200, 106), 120, Brown);
    // Upright: an italic и looks like a Latin u to a beginner.
    DrawCentred(painter, {QStringLiteral("Учи́ слова́, игра́я"), PtSans(28), Accent}, 200, 140);
    DrawCentred(painter, {QStringLiteral("Learn words while playing"), PtSans(15, QFont::Normal, true), Muted}, 200, 161);
    DrawCentred(painter, {QStringLiteral("a memory game for Russian words"), PtSans(13), Muted}, 200, 180);
    return splash;
}

QImage MakeAlphabetChart(double ratio)
{
    QImage chart(DevicePixels(ChartWidth, ratio), DevicePixels(ChartHeight, ratio), QImage::Format_RGB32);
    chart.fill(Qt::white);
    QPainter painter(&chart);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(ratio, ratio);

    DrawCentred(painter, {QStringLiteral("Ру́сский алфави́т · The Russian Alphabet"), PtSans(21, QFont::Bold), TitleInk},
                ChartWidth / 2.0, 22);
    DrawCentred(painter,
                {QStringLiteral("а́ marks the stressed vowel; ё is always stressed and never marked · Latin letters: BGN/PCGN"),
                 PtSans(12, QFont::Normal, true), Muted},
                ChartWidth / 2.0, ChartHeaderHeight - 4);

    // Positions come from the shared card table, so a card moved there moves in the picture as
    // well.
    for (const AlphabetCard& card : AlphabetCards)
        DrawCard(painter, card.Letter, QRect(card.Rect.Left, card.Rect.Top, card.Rect.Width(), card.Rect.Height()));
    return chart;
}
