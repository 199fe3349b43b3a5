/*
 * Shows a framed caption and turns Qt mouse events into calls of the two handlers OnMouseDown and
 * OnMouseUp. The event overrides hand over to DeliverMouseDown and DeliverMouseUp, which work for
 * any QWidget: they convert the button and the modifiers, then run the handler under the
 * application's guard. Click reaches the same handlers without a Qt event.
 */
#include "platform/components/Panel.h"

#include "platform/components/Announcement.h"
#include "platform/components/Application.h"
#include "platform/components/Keys.h"
#include "platform/components/Palette.h"

#include <QApplication>
#include <QMouseEvent>

TPanel::TPanel(QWidget* parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    SetBevelWidth(1);
    SetBevelOuter(TBevelCut::bvRaised);
}

void TPanel::SetCaption(const std::string& caption)
{
    setText(QString::fromStdString(caption));
    // Only a display announces a new caption, so ReadAsDisplay has to come before the first change
    // that is to be heard.
    if (reading_ == Reading::Display)
        Announce(this, QAccessible::NameChanged);
}

std::string TPanel::Caption() const
{
    return text().toStdString();
}

void TPanel::SetBevelOuter(TBevelCut bevel)
{
    bevelOuter_ = bevel;
    switch (bevel) {
    case TBevelCut::bvNone:
        setFrameStyle(QFrame::NoFrame);
        break;
    case TBevelCut::bvLowered:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    case TBevelCut::bvRaised:
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    }
}

void TPanel::SetBevelWidth(int width)
{
    setLineWidth(width);
}

void TPanel::SetColor(TColor color)
{
    SetBackground(this, color);
}

void TPanel::Click()
{
    // The centre is rounded down: a panel of 100 by 30 is clicked at (49, 14).
    const QPoint middle = rect().center();
    for (const TMouseEvent* handler : {&OnMouseDown, &OnMouseUp}) {
        // Each handler is tested just before its turn, so an empty one is skipped without holding
        // back the other.
        if (*handler)
            Application->Guard([&] { (*handler)(this, TMouseButton::mbLeft, 0, middle.x(), middle.y()); });
    }
}

void TPanel::ReadAsPushButton()
{
    reading_ = Reading::PushButton;
}

void TPanel::ReadAsDisplay(const std::string& name)
{
    reading_ = Reading::Display;
    setAccessibleName(QString::fromStdString(name));
}

void TPanel::SetShortcut(TKey key, TShiftState modifiers)
{
    shortcutKey_ = key;
    shortcutModifiers_ = modifiers;
}

void TPanel::mousePressEvent(QMouseEvent* event)
{
    DeliverMouseDown(this, OnMouseDown, event);
}

void TPanel::mouseReleaseEvent(QMouseEvent* event)
{
    DeliverMouseUp(this, OnMouseUp, event);
}

TMouseButton ToMouseButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton:
        return TMouseButton::mbRight;
    case Qt::MiddleButton:
        return TMouseButton::mbMiddle;
    default:
        return TMouseButton::mbLeft;
    }
}

TShiftState ToShiftState(const QMouseEvent* event)
{
    // These are the buttons down after the event: a press includes its own button, a release no
    // longer does. A left press with the right button held adds 0x08 + 0x10 = 0x18 to the
    // modifiers.
    const Qt::MouseButtons buttons = event->buttons();
    TShiftState shift = ToShiftState(event->modifiers());
    shift |= buttons.testFlag(Qt::LeftButton) ? 0x08 : 0;
    shift |= buttons.testFlag(Qt::RightButton) ? 0x10 : 0;
    shift |= buttons.testFlag(Qt::MiddleButton) ? 0x20 : 0;
    return shift;
}

void DeliverMouseDown(QWidget* control, const TMouseEvent& handler, QMouseEvent* event)
{
    // Accepted even without a handler, or Qt would offer the event to the parent widget.
    event->accept();
    if (!handler)
        return;
    const QPoint at = event->position().toPoint();
    Application->Guard([&] { handler(control, ToMouseButton(event->button()), ToShiftState(event), at.x(), at.y()); });
}

namespace {
// Qt reports a release to the widget that got the press; only a left press captures the
// pointer, so the release of another button goes to whatever lies under the pointer instead.
void ReleaseUnderPointer(QWidget* pressed, const QMouseEvent* event)
{
    const QPointF global = event->globalPosition();
    QWidget* under = QApplication::widgetAt(global.toPoint());
    // Sent back to the pressed control, the release would only arrive here again.
    if (under == nullptr || under == pressed)
        return;
    // The position is given in the receiver's own coordinates, so that a control using
    // DeliverMouseUp finds it inside its rectangle and does not pass it on again.
    QMouseEvent release(QEvent::MouseButtonRelease, under->mapFromGlobal(global),
                        under->window()->mapFromGlobal(global), global, event->button(), event->buttons(),
                        event->modifiers(), event->pointingDevice());
    QCoreApplication::sendEvent(under, &release);
}
}

void DeliverMouseUp(QWidget* control, const TMouseEvent& handler, QMouseEvent* event)
{
    event->accept();
    const QPoint at = event->position().toPoint();
    // On a control 100 wide, a right button released at x = 120 goes to the widget there; a left
    // one still runs this control's handler, with x = 120.
    if (event->button() != Qt::LeftButton && !control->rect().contains(at)) {
        ReleaseUnderPointer(control, event);
        return;
    }
    if (!handler)
        return;
    Application->Guard([&] { handler(control, ToMouseButton(event->button()), ToShiftState(event), at.x(), at.y()); });
}
