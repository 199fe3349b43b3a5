#pragma once

#include "platform/system/Types.h"

#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class TImage;
class TPictureButton;

// What a screen reader sees of a picture button. Once a newer face has taken its place, a face
// keeps the name it had, so that a screen reader still presenting it says what it was told.
class TPictureButtonFace : public QObject {
    Q_OBJECT
public:
    explicit TPictureButtonFace(TPictureButton* button);

    TPictureButton* Button() const;
    bool Current() const;
    std::string Name() const;
    // From now on the face keeps the name the button has.
    void Retire();
    // Whether a screen reader was told that this face took the focus: it then presents the face as
    // it was, and a new name needs a new face.
    bool Presented() const { return presented_; }
    // Marks the face presented, with what the game says about it then ("a pair"), which a screen
    // reader speaks after its name.
    void MarkPresented(std::string remark);
    const std::string& Remark() const { return remark_; }

private:
    std::optional<std::string> lastName_;
    bool presented_ = false;
    std::string remark_;
};

// A button painted on a picture. It is no control of its own, but a screen reader sees it as a
// push button of the picture (or an item, when the picture reads as a list), named by what the
// player sees on it, and the picture can draw a focus ring around it. The picture takes the
// keyboard focus for its ring.
class TPictureButton : public QObject {
    Q_OBJECT
public:
    TPictureButton(TImage* picture, const TRect& rect);

    TImage* Picture() const;
    const TRect& Rect() const { return rect_; }

    // A change of name is announced to a screen reader; a button under the focus ring is
    // presented afresh, since a screen reader speaks what the focus lands on, not a new name. The
    // button's current face carries the new name at once, wherever the ring goes next.
    void SetName(const std::string& utf8);
    const std::string& Name() const { return name_; }

    // What pressing the button does, for a screen reader's press action; runs under the
    // application's guard.
    std::function<void()> OnPress;
    void Press();

    // The face a screen reader sees now.
    TPictureButtonFace* Face() const { return faces_.back(); }
    // Gives the button a new face, which a screen reader takes for a new object, as it must to
    // present the button again. The face before stays for a screen reader still reading it; the
    // one before that goes.
    void NewFace();

private:
    TRect rect_;
    std::string name_;
    std::vector<TPictureButtonFace*> faces_;
};
