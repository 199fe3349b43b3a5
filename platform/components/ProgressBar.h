#pragma once

#include <QWidget>

// A bar that shows a position within its range. A screen reader reads it as its accessible name
// followed by how full it is, "Time remaining 95%", and hears a new name when that changes. It
// is drawn as the style draws a progress bar, but is none: Qt's progress bar reports each new
// value to a screen reader, which would read it out every few seconds over the game's words, and
// without the value interface that the name stands in for, Qt complains of every step.
class TProgressBar : public QWidget {
    Q_OBJECT
public:
    TProgressBar(QWidget* parent, int min, int max);

    int Position() const { return position_; }
    void SetPosition(int position);
    int Min() const { return min_; }
    int Max() const { return max_; }
    // The position within the range, in whole percent.
    int Percent() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int min_;
    int max_;
    int position_;
};
