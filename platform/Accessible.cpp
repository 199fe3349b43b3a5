/*
 * Describes the game's own controls to screen readers through Qt's accessibility classes. A
 * factory picks an interface by class name: panels read as buttons, displays or captions, forms as
 * windows or dialogs, and pictures as graphics or groups of painted buttons. The interfaces hold
 * no copy of the state but ask the control each time, and pressing goes back to the control's own
 * click or press. Changes travel the other way, through Announce and AnnounceValue to one shared
 * sender, which a handler can take over.
 */
#include "platform/Accessible.h"

#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Panel.h"
#include "platform/PictureButton.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QWindow>

#include <limits>

namespace {
// Built on first use, so it is ready however early the first announcement comes.
std::function<void(QAccessibleEvent*)>& AnnouncementHandler()
{
    static std::function<void(QAccessibleEvent*)> handler;
    return handler;
}

// A handler that is set takes the place of Qt's delivery, even when no screen reader is active.
// The event lives on the announcing function's stack, so a handler must not keep the pointer.
void Send(QAccessibleEvent& event)
{
    if (AnnouncementHandler())
        AnnouncementHandler()(&event);
    else if (QAccessible::isActive())
        QAccessible::updateAccessibility(&event);
}

// Qt asks for a control's interface as soon as its text is first set, so everything here is
// read from the panel when asked, not when the interface is made.
class PanelAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit PanelAccessible(TPanel* panel)
        : QAccessibleWidget(panel)
    {
    }

    // The result is an untyped pointer, so the cast to the exact base has to come first: with two
    // bases, `this` and the value interface lie at different addresses. Only a display offers a
    // value; other requests, such as the one for actions, go to QAccessibleWidget.
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return Panel()->ReadAs() == TPanel::Reading::Display ? static_cast<QAccessibleValueInterface*>(this)
                                                                 : nullptr;
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::Role role() const override
    {
        switch (Panel()->ReadAs()) {
        case TPanel::Reading::PushButton:
            return QAccessible::Button;
        case TPanel::Reading::Display:
            return QAccessible::StaticText;
        case TPanel::Reading::Caption:
            break;
        }
        // A panel without a caption only frames other controls.
        return Panel()->text().isEmpty() ? QAccessible::Grouping : QAccessible::StaticText;
    }
    // A name set on the widget wins over the caption. A display gives its text as the value too,
    // so it can be read out as a changing number.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Panel()->text();
        if (t == QAccessible::Value && Panel()->ReadAs() == TPanel::Reading::Display)
            return Panel()->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return Panel()->ReadAs() == TPanel::Reading::PushButton ? QStringList { pressAction() } : QStringList {};
    }
    // The reading is checked again here because the panel may have stopped being a button since
    // its actions were listed.
    void doAction(const QString& action) override
    {
        if (action == pressAction() && Panel()->ReadAs() == TPanel::Reading::PushButton)
            Panel()->Click();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // Text that is not a whole number reads as 0.
    QVariant currentValue() const override { return Panel()->text().toInt(); }
    // A display is read-only to a screen reader, so a value it tries to set is dropped.
    void setCurrentValue(const QVariant&) override { }
    QVariant maximumValue() const override { return std::numeric_limits<std::int32_t>::max(); }
    QVariant minimumValue() const override { return std::numeric_limits<std::int32_t>::min(); }
    QVariant minimumStepSize() const override { return 0; }

private:
    TPanel* Panel() const { return static_cast<TPanel*>(widget()); }
};

// A program window: the main window, or a dialog.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(TForm* form)
        : QAccessibleWidget(form, form->IsMainWindow() ? QAccessible::Window : QAccessible::Dialog)
    {
    }
};

// A picture with buttons painted on it is a group of those buttons.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(TImage* picture)
        : QAccessibleWidget(picture)
    {
    }

    QAccessible::Role role() const override
    {
        return Picture()->Buttons().empty() ? QAccessible::Graphic : QAccessible::Grouping;
    }

    // The children are the painted buttons, which are not widgets, so the widget's own child
    // handling would not find them. The count, child and indexOfChild all follow the order of
    // Buttons(), and must keep doing so for an index to mean the same button in each.
    int childCount() const override { return static_cast<int>(Picture()->Buttons().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const std::vector<TPictureButton*> buttons = Picture()->Buttons();
        if (index < 0 || index >= static_cast<int>(buttons.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(buttons[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<TPictureButton*> buttons = Picture()->Buttons();
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (child != nullptr && child->object() == buttons[i])
                return static_cast<int>(i);
        return -1;
    }
    // The point comes in screen coordinates and the button rectangles are in the picture's. A
    // button with Left 10 and width 20 covers x from 10 to 29. Where two overlap, the first in the
    // list is found.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint at = Picture()->mapFromGlobal(QPoint(x, y));
        for (TPictureButton* button : Picture()->Buttons()) {
            const TRect& r = button->Rect();
            if (QRect(r.Left, r.Top, r.Width(), r.Height()).contains(at))
                return QAccessible::queryAccessibleInterface(button);
        }
        return nullptr;
    }
    // With no focused button the query is given null and answers null, meaning that no child has
    // the focus.
    QAccessibleInterface* focusChild() const override
    {
        return QAccessible::queryAccessibleInterface(Picture()->FocusedButton());
    }

private:
    TImage* Picture() const { return static_cast<TImage*>(widget()); }
};

// Speaks for a painted button, which is a QObject without a window, place or visibility of its
// own. All of these are worked out from the picture that owns it, so the button must keep its
// picture as parent for as long as it is asked about.
class PictureButtonAccessible : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit PictureButtonAccessible(TPictureButton* button)
        : QAccessibleObject(button)
    {
    }

    // Qt finds the press action only through this cast, as QAccessibleObject offers no actions by
    // itself.
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }
    QWindow* window() const override { return Picture()->window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Picture()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QString::fromStdString(Button()->Name()) : QString();
    }
    // Only the corner is mapped to the screen; the size carries over unchanged.
    QRect rect() const override
    {
        const TRect& r = Button()->Rect();
        return QRect(Picture()->mapToGlobal(QPoint(r.Left, r.Top)), QSize(r.Width(), r.Height()));
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    // The focus is held by the picture, which knows which button has it, and a button is hidden
    // exactly when its picture is.
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.focused = Picture()->FocusedButton() == Button();
        state.invisible = !Picture()->isVisible();
        return state;
    }

    QStringList actionNames() const override { return { pressAction() }; }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            Button()->Press();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    TPictureButton* Button() const { return static_cast<TPictureButton*>(object()); }
    TImage* Picture() const { return Button()->Picture(); }
};

// Qt tries an object's class name and then those of its base classes, so a class derived from
// TPanel also arrives here as "TPanel". The name is what makes each static_cast valid. Null leaves
// the object to Qt's own interfaces.
QAccessibleInterface* GameInterfaces(const QString& className, QObject* object)
{
    if (className == QLatin1String("TPictureButton"))
        return new PictureButtonAccessible(static_cast<TPictureButton*>(object));
    if (className == QLatin1String("TImage"))
        return new PictureAccessible(static_cast<TImage*>(object));
    if (className == QLatin1String("TPanel"))
        return new PanelAccessible(static_cast<TPanel*>(object));
    if (className == QLatin1String("TForm"))
        return new FormAccessible(static_cast<TForm*>(object));
    return nullptr;
}
}

// Needed before Qt first asks for a control's interface, since Qt keeps the interface it has made
// for an object.
void InstallAccessibleInterfaces()
{
    QAccessible::installFactory(GameInterfaces);
}

void Announce(QObject* object, QAccessible::Event change)
{
    QAccessibleEvent event(object, change);
    Send(event);
}

// Carries the new value within the event, so a listener need not ask the control for it.
void AnnounceValue(QObject* object, const QString& value)
{
    QAccessibleValueChangeEvent event(object, value);
    Send(event);
}

// An empty function gives delivery back to Qt.
void SetAnnouncementHandler(std::function<void(QAccessibleEvent*)> handler)
{
    AnnouncementHandler() = std::move(handler);
}
