/*
 * Keeps a position clamped to its range and has the style paint it. SetPosition repaints on each
 * real change, but announces one only when the rounded percentage differs.
 */
#include "platform/components/ProgressBar.h"

#include "platform/components/Announcement.h"

#include <QStyleOptionProgressBar>
#include <QStylePainter>

#include <algorithm>
#include <cmath>

TProgressBar::TProgressBar(QWidget* parent, int min, int max)
    : QWidget(parent)
    , min_(min)
    , max_(max)
    , position_(max)
{
}

void TProgressBar::SetPosition(int position)
{
    // Taken before the position moves: in a range of 0 to 300, going from 300 to 299 stays at 100%
    // and is silent, while 298 gives 99%.
    const int before = Percent();
    position = std::clamp(position, min_, max_);
    if (position == position_)
        return;
    position_ = position;
    update();
    if (Percent() != before)
        Announce(this, QAccessible::NameChanged);
}

int TProgressBar::Percent() const
{
    // A range of a single value counts as full, which also avoids dividing by zero.
    if (max_ == min_)
        return 100;
    return static_cast<int>(std::lround(100.0 * (position_ - min_) / (max_ - min_)));
}

void TProgressBar::paintEvent(QPaintEvent*)
{
    QStyleOptionProgressBar bar;
    bar.initFrom(this);
    bar.minimum = min_;
    bar.maximum = max_;
    bar.progress = position_;
    bar.textVisible = false;
    bar.state |= QStyle::State_Horizontal;
    QStylePainter(this).drawControl(QStyle::CE_ProgressBar, bar);
}
