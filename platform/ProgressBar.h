#pragma once

#include <QProgressBar>

// A bar that shows a position within its range.
class TProgressBar : public QProgressBar {
    Q_OBJECT
public:
    TProgressBar(QWidget* parent, int min, int max);

    int Position() const { return value(); }
    void SetPosition(int position) { setValue(position); }
    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
};
