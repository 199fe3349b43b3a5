#pragma once

#include <QProgressBar>

// A bar that shows a position within its range. A screen reader reads it as its accessible name
// followed by how full it is, "Time remaining 95%".
class TProgressBar : public QProgressBar {
    Q_OBJECT
public:
    TProgressBar(QWidget* parent, int min, int max);

    int Position() const { return value(); }
    void SetPosition(int position);
    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    // The position within the range, in whole percent.
    int Percent() const;
};
