/*
 * Applies the game's colours and fonts to widgets, changing a copy of each widget's palette so
 * that its other colours stay.
 */
#include "platform/Palette.h"

#include <QFont>
#include <QWidget>

QColor ToQColor(TColor color)
{
    // Read as 0xRRGGBB and always opaque: 0xFF8000 gives red 255, green 128, blue 0.
    return QColor::fromRgb(static_cast<QRgb>(color));
}

void SetBackground(QWidget* widget, TColor color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    palette.setColor(QPalette::Base, ToQColor(color));
    widget->setPalette(palette);
    // Without this a plain child widget would let its parent's background show through.
    widget->setAutoFillBackground(true);
}

void SetTextColor(QWidget* widget, TColor color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ToQColor(color));
    palette.setColor(QPalette::Text, ToQColor(color));
    palette.setColor(QPalette::ButtonText, ToQColor(color));
    widget->setPalette(palette);
}

void SetFont(QWidget* widget, const char* family, int pixelHeight, TFontStyle style)
{
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(style.Bold);
    font.setItalic(style.Italic);
    widget->setFont(font);
}
