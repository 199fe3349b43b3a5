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
    // A caption too long for the label is shortened in its middle, where a file name's least
    // telling part is; a screen reader gets it whole.
    void SetCaptionElidedInMiddle(const std::string& caption);
    void SetVisible(bool visible) { setVisible(visible); }
    // Visible unless hidden itself, whether or not its window is shown.
    bool Visible() const { return !isHidden(); }
};
