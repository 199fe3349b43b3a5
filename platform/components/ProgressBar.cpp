#include "platform/components/ProgressBar.h"

#include "platform/components/Announcement.h"

#include <cmath>

TProgressBar::TProgressBar(QWidget* parent, int min, int max)
    : QProgressBar(parent)
{
    setRange(min, max);
    setValue(max);
    setTextVisible(false);
}

void TProgressBar::SetPosition(int position)
{
    const int before = Percent();
    setValue(position);
    if (Percent() != before)
        Announce(this, QAccessible::NameChanged);
}

int TProgressBar::Percent() const
{
    if (maximum() == minimum())
        return 100;
    return static_cast<int>(std::lround(100.0 * (value() - minimum()) / (maximum() - minimum())));
}
