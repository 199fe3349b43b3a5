#pragma once

#include "platform/system/Types.h"

#include <QColor>
#include <QString>

class QWidget;

QColor ToQColor(TColor color);

// Colours and fonts of a control, as its window's design gives them.
void SetBackground(QWidget* widget, TColor color);
void SetTextColor(QWidget* widget, TColor color);

struct TFontStyle {
    bool Bold = false;
    bool Italic = false;
};
// Height is the character height in pixels.
void SetFont(QWidget* widget, const char* family, int pixelHeight, TFontStyle style = {});
// The family Qt would draw for the one named: the family itself when the system has it, else the
// first of its substitutes (QFont::substitutes) that it has. A family the system lacks costs Qt a
// search for fallbacks of its own every time a new font of it is drawn, which the substitute
// named at once does not.
QString InstalledFamily(const char* family);
