/*
 * Builds the bar full: its value starts at the maximum.
 */
#include "platform/ProgressBar.h"

TProgressBar::TProgressBar(QWidget* parent, int min, int max)
    : QProgressBar(parent)
{
    setRange(min, max);
    setValue(max);
    setTextVisible(false);
}
