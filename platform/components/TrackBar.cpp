#include "platform/components/TrackBar.h"

#include "platform/components/Application.h"

TTrackBar::TTrackBar(QWidget* parent, int min, int max, int position)
    : QSlider(Qt::Horizontal, parent)
{
    setRange(min, max);
    setValue(position);
    setTickInterval(1);
    setTickPosition(QSlider::TicksBelow);
    setPageStep(1);
    // Tab reaches it, for a screen reader to read it; a click leaves the keyboard where it was.
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QSlider::valueChanged, this, [this] {
        if (OnChange)
            Application->Guard(OnChange);
    });
}
