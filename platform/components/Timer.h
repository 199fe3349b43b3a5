#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// A clock that delivers one tick at a time through the event loop.
class TTimer : public QObject {
    Q_OBJECT
public:
    TTimer(QObject* parent, int intervalMs);

    int Interval() const { return timer_.interval(); }
    bool Enabled() const { return timer_.isActive(); }
    // Enabling a running timer leaves its ticks where they fall.
    void SetEnabled(bool enabled);

    // Runs under the application's guard on every tick.
    std::function<void()> OnTimer;

private:
    QTimer timer_;
};
