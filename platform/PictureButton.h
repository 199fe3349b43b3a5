#pragma once

#include "platform/Types.h"

#include <QObject>

#include <functional>
#include <string>

class TImage;

// A button painted on a picture. It is no control of its own, but a screen reader sees it as a
// push button of the picture, named by what the player sees on it, and the picture can draw a
// focus ring around it.
class TPictureButton : public QObject {
    Q_OBJECT
public:
    TPictureButton(TImage* picture, const TRect& rect);

    TImage* Picture() const;
    const TRect& Rect() const { return rect_; }

    // A change of name is announced to a screen reader.
    void SetName(const std::string& utf8);
    const std::string& Name() const { return name_; }

    // What pressing the button does, for a screen reader's press action; runs under the
    // application's guard.
    std::function<void()> OnPress;
    void Press();

private:
    TRect rect_;
    std::string name_;
};
