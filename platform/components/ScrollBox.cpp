/*
 * Scrolls by asking Qt to show an area's centre with margins of half its size.
 */
#include "platform/components/ScrollBox.h"

TScrollBox::TScrollBox(QWidget* parent)
    : QScrollArea(parent)
{
    setWidgetResizable(false);
}

void TScrollBox::ScrollToShow(QWidget* control, const TRect& area)
{
    const QPoint centre = control->mapTo(widget(), QPoint(area.Left + area.Width() / 2, area.Top + area.Height() / 2));
    // The extra pixel makes up for halves rounded down.
    ensureVisible(centre.x(), centre.y(), area.Width() / 2 + 1, area.Height() / 2 + 1);
}
