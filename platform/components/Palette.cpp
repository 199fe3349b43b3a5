#include "platform/components/Palette.h"

#include <QFont>
#include <QWidget>

#include <string_view>

QColor ToQColor(TColor color)
{
    return QColor::fromRgb(static_cast<QRgb>(color));
}

void SetBackground(QWidget* widget, TColor color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    palette.setColor(QPalette::Base, ToQColor(color));
    widget->setPalette(palette);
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
    // Its stand-in runs up to 4% wider than MS Sans Serif, for which the windows' labels are sized.
    if (std::string_view(family) == "MS Sans Serif")
        font.setStretch(96);
    widget->setFont(font);
}
