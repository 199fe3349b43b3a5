#pragma once

#include <QSlider>

#include <functional>

// A slider with a tick mark at every position, marks below the bar. Tab reaches it; a click does
// not take the keyboard.
class TTrackBar : public QSlider {
    Q_OBJECT
public:
    TTrackBar(QWidget* parent, int min, int max, int position);

    int Position() const { return value(); }
    void SetPosition(int position) { setValue(position); }

    // Runs under the application's guard whenever the position changes.
    std::function<void()> OnChange;
};
