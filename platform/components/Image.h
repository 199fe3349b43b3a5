#pragma once

#include "platform/components/Canvas.h"
#include "platform/components/Panel.h"
#include "platform/system/WorkAside.h"

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class TPictureButton;

// A picture control. Its picture is also its drawing surface: whatever is drawn on the
// canvas shows on screen at the next paint, without further calls.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent);

    // Takes a PNG picture from a file or a compiled-in resource (":/name.png"). The control takes
    // the picture's size at once; the picture itself is decoded when it is first painted or drawn
    // with, so a picture that a hidden window holds costs nothing until the window is shown.
    void LoadPicture(const std::string& path);
    // Takes a picture as LoadPicture does, for one that is shown at once: it is decoded on a thread
    // aside, beginning now, while the window is still being built and shown.
    void LoadPictureAside(const std::string& path);
    // Gives the control an empty drawing surface of its own size. Until something is drawn on it,
    // the surface is only its colour: the control paints that and holds no pixels.
    void CreateSurface(int width, int height, TColor color);

    TCanvas& Canvas();
    const TCanvas& Canvas() const;
    TRect ClientRect() const;

    TMouseEvent OnMouseUp;

    // The buttons painted on the picture, in the order they were made. A screen reader sees the
    // picture as a group of push buttons; once told so, as a list of items, or as a tool bar of
    // push buttons, whose name it says with the focused button when asked where the focus is.
    enum class Reading { Group, List, ToolBar };
    std::vector<TPictureButton*> Buttons() const;
    void ReadAs(Reading reading) { reading_ = reading; }
    Reading ReadsAs() const { return reading_; }
    bool ReadsAsList() const { return reading_ == Reading::List; }
    // Draws a focus ring around one of them, over the picture and never into it; nullptr takes
    // the ring away. The keyboard focus stays where it is: a screen reader is told of the button
    // only while the picture has it, in the active window.
    void SetFocusedButton(TPictureButton* button);
    TPictureButton* FocusedButton() const { return focused_; }
    // Once the running event handler has returned, makes a screen reader present the button
    // under the ring again, as it does when the focus moves onto it.
    void PresentFocusAgain();
    // Gives the picture the keyboard focus.
    void SetFocus();
    bool Focused() const { return hasFocus(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Decodes the picture, or fills the surface, still waiting to be made.
    void MakePicture() const;
    bool HoldsTheKeyboard() const;
    // Tells a screen reader that the button under the ring took the focus.
    void PresentFocus();

    mutable QImage picture_;
    // The picture still to be decoded; empty once it is.
    mutable QString pendingPicture_;
    // The decoding of the pending picture aside, and what it made.
    mutable QImage decoded_;
    mutable std::unique_ptr<TWorkAside> decoding_;
    // The size of the surface still to be filled with its colour; empty once it is.
    mutable QSize pendingSurface_;
    QColor surfaceColor_;
    TCanvas canvas_;
    TPictureButton* focused_ = nullptr;
    // The button a screen reader was last shown taking the focus, and the name it was shown with;
    // only compared, never followed.
    const TPictureButton* presented_ = nullptr;
    std::string presentedName_;
    bool presentingFocusAgain_ = false;
    Reading reading_ = Reading::Group;
};
