#pragma once

#include "platform/system/Types.h"

#include <QColor>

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
