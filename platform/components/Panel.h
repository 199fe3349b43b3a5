#pragma once

#include "platform/components/Keys.h"
#include "platform/system/Types.h"

#include <QLabel>

#include <functional>
#include <string>

using TMouseEvent = std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;

// A framed area with a caption; the toolbar uses panels as push-buttons through their mouse events.
class TPanel : public QLabel {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent);

    void SetCaption(const std::string& caption);
    std::string Caption() const;
    void SetBevelOuter(TBevelCut bevel);
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelWidth(int width);
    void SetColor(TColor color);

    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    // Runs the press and the release handlers as a left click in the middle of the panel would.
    void Click();

    // How a screen reader sees the panel: by default as the text of its caption, or as a frame
    // when it has none; or as a push button named by its caption that Click presses; or as a
    // display named by the given name followed by its caption ("Score 5000").
    enum class Reading { Caption, PushButton, Display };
    void ReadAsPushButton();
    void ReadAsDisplay(const std::string& name);
    Reading ReadAs() const { return reading_; }

    // The key that presses the panel, for a screen reader to tell along with its name.
    void SetShortcut(TKey key, TShiftState modifiers);
    TKey ShortcutKey() const { return shortcutKey_; }
    TShiftState ShortcutModifiers() const { return shortcutModifiers_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TBevelCut bevelOuter_ = TBevelCut::bvRaised;
    Reading reading_ = Reading::Caption;
    TKey shortcutKey_ = keyNone;
    TShiftState shortcutModifiers_ = 0;
};

// The mouse button and modifiers of a Qt mouse event, in the handlers' terms.
TMouseButton ToMouseButton(Qt::MouseButton button);
TShiftState ToShiftState(const QMouseEvent* event);

// Runs a mouse handler under the application's guard. A left-button press captures the pointer,
// so its release is reported wherever the pointer is; a release of another button is reported
// to whatever lies under the pointer.
void DeliverMouseUp(QWidget* control, const TMouseEvent& handler, QMouseEvent* event);
void DeliverMouseDown(QWidget* control, const TMouseEvent& handler, QMouseEvent* event);
