#include "platform/components/Timer.h"

#include "platform/components/Application.h"

TTimer::TTimer(QObject* parent, int intervalMs)
    : QObject(parent)
{
    // A coarse timer may fire up to 5 % late, and a level's time is counted in ticks.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (OnTimer)
            Application->Guard(OnTimer);
    });
    timer_.start();
}

void TTimer::SetEnabled(bool enabled)
{
    if (enabled == timer_.isActive())
        return;
    if (enabled)
        timer_.start();
    else
        timer_.stop();
}
