#pragma once

#include "platform/system/Types.h"

#include <QScrollArea>

// A box that scrolls a control larger than itself.
class TScrollBox : public QScrollArea {
    Q_OBJECT
public:
    explicit TScrollBox(QWidget* parent);

    // Scrolls as little as it takes to show the area, given in the control's own coordinates,
    // whole in the box.
    void ScrollToShow(QWidget* control, const TRect& area);
};
