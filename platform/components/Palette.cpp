/*
 * Applies colours and fonts to widgets. The colour functions change a few roles in a copy of the
 * widget's palette and set it back, so its other colours stay; SetFont draws with the family that
 * InstalledFamily finds and remembers.
 */
#include "platform/components/Palette.h"

#include <QFont>
#include <QFontDatabase>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>

QColor ToQColor(TColor color)
{
    // The top byte is ignored and the colour is opaque: 0xFF0000 gives pure red.
    return QColor::fromRgb(static_cast<QRgb>(color));
}

void SetBackground(QWidget* widget, TColor color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    palette.setColor(QPalette::Base, ToQColor(color));
    widget->setPalette(palette);
    // Without this a plain child widget would not paint its background, and its parent's would
    // show through.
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

QString InstalledFamily(const char* family)
{
    // Asked for every control's font: the system's families are listed once a family.
    static std::map<std::string, QString, std::less<>> installed;
    if (const auto known = installed.find(family); known != installed.end())
        return known->second;
    const QString named = QString::fromLatin1(family);
    // The name itself is kept when neither the family nor a substitute is installed. The answer
    // holds until the program ends, so substitutes must be registered before the family is first
    // asked for.
    QString drawn = named;
    if (!QFontDatabase::hasFamily(named)) {
        const QStringList substitutes = QFont::substitutes(named);
        const auto present = std::find_if(substitutes.begin(), substitutes.end(), QFontDatabase::hasFamily);
        if (present != substitutes.end())
            drawn = *present;
    }
    installed.emplace(family, drawn);
    return drawn;
}

void SetFont(QWidget* widget, const char* family, int pixelHeight, TFontStyle style)
{
    QFont font(InstalledFamily(family));
    font.setPixelSize(pixelHeight);
    font.setBold(style.Bold);
    font.setItalic(style.Italic);
    // Its stand-in runs up to 4% wider than MS Sans Serif, for which the windows' labels are sized.
    if (std::string_view(family) == "MS Sans Serif")
        font.setStretch(96);
    widget->setFont(font);
}
