#pragma once

#include <QPushButton>

#include <functional>
#include <string>

// A push button whose click runs under the application's guard.
class TButton : public QPushButton {
    Q_OBJECT
public:
    TButton(QWidget* parent, const std::string& caption);

    void SetEnabled(bool enabled) { setEnabled(enabled); }

    std::function<void()> OnClick;
    // Clicked by Return and by Escape anywhere on its window.
    bool Default = false;
    bool Cancel = false;
    // Makes it the button Return presses, and draws it so, for a window with more than one choice.
    void SetDefault()
    {
        Default = true;
        setDefault(true);
    }
};
