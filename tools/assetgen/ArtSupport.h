#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

#include <string_view>

class QPainter;

// Ends the generator with a message: a picture that cannot be made right is not written.
[[noreturn]] void Fail(const QString& message);

QString ToQString(std::string_view utf8);

// Loads the PT Sans files from the directory given, never through fontconfig's search.
void LoadPtSans(const QString& directory);

QFont PtSans(int pixelSize, QFont::Weight weight = QFont::Normal, bool italic = false);

// Fails unless PT Sans itself draws every letter and digit of the text.
void RequireGlyphs(const QFont& font, const QString& text);

QColor Mix(const QColor& from, const QColor& to, double t);

// One line of text with its left end of baseline at origin; the characters
// [highlightStart, highlightStart + highlightLength) get the highlight colour.
// Shaped as a whole, so combining accents stay on their letters.
struct TextRun {
    QString Text;
    QFont Font;
    QColor Colour;
    int HighlightStart = -1;
    int HighlightLength = 0;
    QColor Highlight{};

    double Width() const;
    void Draw(QPainter& painter, QPointF origin) const;
};

// The ratios of device pixels to the game's pixels that the pictures are also drawn for, as
// "Name@2x.png" beside "Name.png": the zoom's steps on a desktop at 100% and at 200%.
inline constexpr double PictureRatios[] = {1.25, 1.5, 2, 2.5, 3, 4};

// A length of the game's pixels in device pixels at the ratio, rounded as the game rounds it.
int DevicePixels(int length, double ratio);

// The board's colour, which shows through the rounded corners of every picture on it.
inline const QColor Navy(0, 0, 128);
