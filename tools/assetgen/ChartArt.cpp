#include "tools/assetgen/ChartArt.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

#include "tools/assetgen/ArtSupport.h"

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
    run.Draw(painter, QPointF(centreX - run.Width() / 2, baseline));
}

void DrawOrnament(QPainter& painter, QPointF centre, double halfWidth, const QColor& colour)
{
    QColor faded = colour;
    faded.setAlpha(0);
    for (const int side : {-1, 1}) {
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

struct AlphabetLetter {
    const char* Capital;
    const char* Small;
    const char* Latin;
    // Every example of two or more syllables carries its stress mark; ё is always stressed.
    const char* Example;
    const char* Meaning;
};

constexpr std::array<AlphabetLetter, 33> Alphabet = {{
    {"А", "а", "a", "арбу́з", "watermelon"},
    {"Б", "б", "b", "брат", "brother"},
    {"В", "в", "v", "вода́", "water"},
    {"Г", "г", "g", "го́род", "city"},
    {"Д", "д", "d", "дом", "house"},
    {"Е", "е", "ye, e", "еда́", "food"},
    {"Ё", "ё", "yo", "ёж", "hedgehog"},
    {"Ж", "ж", "zh", "жук", "beetle"},
    {"З", "з", "z", "зима́", "winter"},
    {"И", "и", "i", "игра́", "game"},
    {"Й", "й", "y (i kratkoye)", "йо́гурт", "yogurt"},
    {"К", "к", "k", "ко́шка", "cat"},
    {"Л", "л", "l", "луна́", "moon"},
    {"М", "м", "m", "мо́ре", "sea"},
    {"Н", "н", "n", "нос", "nose"},
    {"О", "о", "o", "окно́", "window"},
    {"П", "п", "p", "пого́да", "weather"},
    {"Р", "р", "r", "ры́ба", "fish"},
    {"С", "с", "s", "слон", "elephant"},
    {"Т", "т", "t", "торт", "cake"},
    {"У", "у", "u", "у́тро", "morning"},
    {"Ф", "ф", "f", "флаг", "flag"},
    {"Х", "х", "kh", "хлеб", "bread"},
    {"Ц", "ц", "ts", "цвето́к", "flower"},
    {"Ч", "ч", "ch", "чай", "tea"},
    {"Ш", "ш", "sh", "шко́ла", "school"},
    {"Щ", "щ", "shch", "щено́к", "puppy"},
    {"Ъ", "ъ", "hard sign", "объём", "volume"},
    {"Ы", "ы", "y", "сыр", "cheese"},
    {"Ь", "ь", "soft sign", "день", "day"},
    {"Э", "э", "e", "э́хо", "echo"},
    {"Ю", "ю", "yu", "ю́бка", "skirt"},
    {"Я", "я", "ya", "я́блоко", "apple"},
}};

constexpr int ChartWidth = 600;
constexpr int ChartHeight = 550;
constexpr int Columns = 3;
constexpr int Rows = 11;
constexpr int Gap = 3;
constexpr int CardWidth = 196;
constexpr int CardHeight = 43;
constexpr int HeaderHeight = ChartHeight - Rows * CardHeight - (Rows + 1) * Gap;
constexpr int LetterBoxWidth = 56;
static_assert(Columns * Rows == static_cast<int>(Alphabet.size()));
static_assert(Columns * CardWidth + (Columns + 1) * Gap == ChartWidth);

// The example word with its featured letter picked out, the stress mark kept on its vowel.
TextRun ExampleRun(const AlphabetLetter& letter, const QFont& font)
{
    const QString example = ToQString(letter.Example);
    TextRun run{example, font, Ink};
    const QString small = ToQString(letter.Small);
    const QString capital = ToQString(letter.Capital);
    int at = example.indexOf(capital);
    if (at < 0)
        at = example.indexOf(small);
    if (at < 0)
        Fail(QStringLiteral("the example '%1' lacks its letter %2").arg(example, small));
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
    painter.drawRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    const QRect letterBox(card.left() + 3, card.top() + 3, LetterBoxWidth, card.height() - 6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(226, 233, 250));
    painter.drawRoundedRect(letterBox, 4, 4);

    const TextRun letters{ToQString(letter.Capital) + QStringLiteral(" ") + ToQString(letter.Small),
                          PtSans(25, QFont::Bold), TitleInk};
    DrawCentred(painter, letters, letterBox.center().x() + 0.5, letterBox.top() + 28);

    const double textLeft = letterBox.right() + 7;
    const double room = card.right() - 4 - textLeft;
    const TextRun latin{ToQString(letter.Latin), PtSans(13, QFont::Normal, true), Muted};
    const TextRun example = ExampleRun(letter, PtSans(16, QFont::Bold));
    const TextRun meaning{QStringLiteral(" – ") + ToQString(letter.Meaning), PtSans(14), Muted};
    if (latin.Width() > room || example.Width() + meaning.Width() > room)
        Fail(QStringLiteral("the card of %1 is too narrow").arg(ToQString(letter.Capital)));
    latin.Draw(painter, QPointF(textLeft, card.top() + 15));
    example.Draw(painter, QPointF(textLeft, card.top() + 35));
    meaning.Draw(painter, QPointF(textLeft + example.Width(), card.top() + 35));
}

} // namespace

QImage MakeSplash()
{
    QImage splash(400, 200, QImage::Format_RGB32);
    splash.fill(Navy);
    QPainter painter(&splash);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Gold);
    painter.drawRoundedRect(QRectF(0, 0, 400, 200), 16, 16);
    QLinearGradient paper(0, 3, 0, 197);
    paper.setColorAt(0, Paper);
    paper.setColorAt(1, PaperShade);
    painter.setBrush(paper);
    painter.drawRoundedRect(QRectF(3, 3, 394, 194), 13, 13);
    painter.setPen(QPen(Brown, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(9.5, 9.5, 381, 181), 9, 9);

    DrawCentred(painter, {QStringLiteral("Quillmere"), PtSans(62, QFont::Bold), TitleInk}, 200, 84);
    DrawOrnament(painter, QPointF(200, 106), 120, Brown);
    DrawCentred(painter, {QStringLiteral("Учи́ слова́, игра́я"), PtSans(28, QFont::Normal, true), Accent}, 200, 145);
    DrawCentred(painter, {QStringLiteral("a memory game for Russian words"), PtSans(15), Muted}, 200, 172);
    return splash;
}

QImage MakeAlphabetChart()
{
    QImage chart(ChartWidth, ChartHeight, QImage::Format_RGB32);
    chart.fill(Qt::white);
    QPainter painter(&chart);
    painter.setRenderHint(QPainter::Antialiasing);

    DrawCentred(painter, {QStringLiteral("Русский алфави́т · The Russian Alphabet"), PtSans(21, QFont::Bold), TitleInk},
                ChartWidth / 2.0, 22);
    DrawCentred(painter,
                {QStringLiteral("The accent in а́ marks the stressed vowel; ё is always stressed."),
                 PtSans(12, QFont::Normal, true), Muted},
                ChartWidth / 2.0, HeaderHeight - 4);

    for (int i = 0; i < static_cast<int>(Alphabet.size()); ++i) {
        const int column = i % Columns;
        const int row = i / Columns;
        const QRect card(Gap + column * (CardWidth + Gap), HeaderHeight + Gap + row * (CardHeight + Gap), CardWidth,
                         CardHeight);
        DrawCard(painter, Alphabet[static_cast<std::size_t>(i)], card);
    }
    return chart;
}
