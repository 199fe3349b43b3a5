#pragma once

#include <QScrollArea>

// A box that scrolls a control larger than itself.
class TScrollBox : public QScrollArea {
    Q_OBJECT
public:
    explicit TScrollBox(QWidget* parent);
};
