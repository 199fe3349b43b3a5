#pragma once

#include <QLabel>

#include <string>

// A line of text on a window.
class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent);

    void SetCaption(const std::string& caption);
    std::string Caption() const;
    void SetVisible(bool visible) { setVisible(visible); }
    // Visible unless hidden itself, whether or not its window is shown.
    bool Visible() const { return !isHidden(); }
};
