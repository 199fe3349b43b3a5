#include "platform/accessibility/Accessible.h"

#include "platform/accessibility/TextLanguage.h"

#include "platform/components/Form.h"
#include "platform/components/Image.h"
#include "platform/components/Keys.h"
#include "platform/components/Panel.h"
#include "platform/components/PictureButton.h"
#include "platform/components/ProgressBar.h"
#include "platform/components/TrackBar.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QWindow>

namespace {

// The AT-SPI form of a key binding is "mnemonic;sequence;shortcut". Ours are shortcuts, written
// as accelerators, the notation screen readers turn into "Ctrl+Q".
QString ShortcutBinding(TKey key, TShiftState modifiers)
{
    QString accelerator;
    if (modifiers & ssCtrl)
        accelerator += QStringLiteral("<Control>");
    if (modifiers & ssAlt)
        accelerator += QStringLiteral("<Alt>");
    if (modifiers & ssShift)
        accelerator += QStringLiteral("<Shift>");
    if (key >= keyF1 && key < keyF1 + 12)
        accelerator += QStringLiteral("F%1").arg(key - keyF1 + 1);
    else
        accelerator += QChar(key).toLower();
    return QStringLiteral(";;") + accelerator;
}

// Qt asks for a control's interface as soon as its text is first set, so everything here is
// read from the panel when asked, not when the interface is made. A display has no value
// interface: Qt would offer Increase and Decrease actions with it, which change nothing here.
class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(TPanel* panel)
        : QAccessibleWidget(panel)
    {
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
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && Panel()->ReadAs() == TPanel::Reading::Display)
            return widget()->accessibleName() + QLatin1Char(' ') + Panel()->text();
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Panel()->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return Panel()->ReadAs() == TPanel::Reading::PushButton ? QStringList { pressAction() } : QStringList {};
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && Panel()->ReadAs() == TPanel::Reading::PushButton)
            Panel()->Click();
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action != pressAction() || Panel()->ShortcutKey() == keyNone)
            return {};
        return { ShortcutBinding(Panel()->ShortcutKey(), Panel()->ShortcutModifiers()) };
    }

private:
    TPanel* Panel() const { return static_cast<TPanel*>(widget()); }
};

// The time bar, a progress bar read as its name and how full it is ("Time remaining 95%"),
// without the value interface for the same reason as the displays.
class ProgressBarAccessible : public QAccessibleWidget {
public:
    explicit ProgressBarAccessible(TProgressBar* bar)
        : QAccessibleWidget(bar, QAccessible::ProgressBar)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        return widget()->accessibleName() + QStringLiteral(" %1%").arg(Bar()->Percent());
    }

private:
    TProgressBar* Bar() const { return static_cast<TProgressBar*>(widget()); }
};

// A slider whose positions a screen reader counts from 0: Orca reads a value as its share of the
// range's width, not of its distance from the minimum, so a slider from 1 to 19 read "105 percent"
// at its top. Its value text stays the position.
class TrackBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TrackBarAccessible(TTrackBar* bar)
        : QAccessibleWidget(bar, QAccessible::Slider)
    {
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QString::number(Bar()->Position());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return Bar()->Position() - Bar()->minimum(); }
    void setCurrentValue(const QVariant& value) override { Bar()->SetPosition(value.toInt() + Bar()->minimum()); }
    QVariant maximumValue() const override { return Bar()->maximum() - Bar()->minimum(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    TTrackBar* Bar() const { return static_cast<TTrackBar*>(widget()); }
};

// A program window: the main window, or a dialog.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(TForm* form)
        : QAccessibleWidget(form, form->IsMainWindow() ? QAccessible::Window : QAccessible::Dialog)
    {
    }
};

// A picture with buttons painted on it is a group, a list or a tool bar of those buttons.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(TImage* picture)
        : QAccessibleWidget(picture)
    {
    }

    QAccessible::Role role() const override
    {
        if (Picture()->Buttons().empty())
            return QAccessible::Graphic;
        switch (Picture()->ReadsAs()) {
        case TImage::Reading::List:
            return QAccessible::List;
        case TImage::Reading::ToolBar:
            return QAccessible::ToolBar;
        case TImage::Reading::Group:
            break;
        }
        return QAccessible::Grouping;
    }

    int childCount() const override { return static_cast<int>(Picture()->Buttons().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const std::vector<TPictureButton*> buttons = Picture()->Buttons();
        if (index < 0 || index >= static_cast<int>(buttons.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(buttons[static_cast<std::size_t>(index)]->Face());
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<TPictureButton*> buttons = Picture()->Buttons();
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (child != nullptr && child->object() == buttons[i]->Face())
                return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint at = Picture()->mapFromGlobal(QPoint(x, y));
        for (TPictureButton* button : Picture()->Buttons()) {
            const TRect& r = button->Rect();
            if (QRect(r.Left, r.Top, r.Width(), r.Height()).contains(at))
                return QAccessible::queryAccessibleInterface(button->Face());
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        TPictureButton* focused = Picture()->FocusedButton();
        return focused == nullptr ? nullptr : QAccessible::queryAccessibleInterface(focused->Face());
    }

private:
    TImage* Picture() const { return static_cast<TImage*>(widget()); }
};

// A face of a picture button; a face that a newer one replaced still answers, with its old name.
// Its name is its text as well, for the text's attributes tell a screen reader the language of
// each part of it.
class PictureButtonAccessible : public QAccessibleObject,
                                public QAccessibleActionInterface,
                                public QAccessibleTextInterface {
public:
    explicit PictureButtonAccessible(TPictureButtonFace* face)
        : QAccessibleObject(face)
    {
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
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
        if (t == QAccessible::Name)
            return QString::fromStdString(Face()->Name());
        if (t == QAccessible::Description)
            return QString::fromStdString(Face()->Remark());
        return {};
    }
    QRect rect() const override
    {
        const TRect& r = Button()->Rect();
        return QRect(Picture()->mapToGlobal(QPoint(r.Left, r.Top)), QSize(r.Width(), r.Height()));
    }
    QAccessible::Role role() const override
    {
        return Picture()->ReadsAsList() ? QAccessible::ListItem : QAccessible::Button;
    }
    QAccessible::State state() const override
    {
        const TRect& r = Button()->Rect();
        QAccessible::State state;
        state.focusable = true;
        state.focused = Face()->Current() && Picture()->FocusedButton() == Button();
        // A button scrolled out of sight is not showing.
        state.invisible = !Picture()->isVisible()
            || !Picture()->visibleRegion().intersects(QRect(r.Left, r.Top, r.Width(), r.Height()));
        return state;
    }

    QStringList actionNames() const override
    {
        return Button()->OnPress ? QStringList { pressAction() } : QStringList {};
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            Button()->Press();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    QString text(int startOffset, int endOffset) const override
    {
        return text(QAccessible::Name).mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(text(QAccessible::Name).size()); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        const LanguageRun run = LanguageRunAt(text(QAccessible::Name), offset);
        *startOffset = run.Start;
        *endOffset = run.End;
        return run.Language.isEmpty() ? QString() : QStringLiteral("language:") + run.Language + QLatin1Char(';');
    }
    // Read only, and never selected or with a caret.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override { }

private:
    TPictureButtonFace* Face() const { return static_cast<TPictureButtonFace*>(object()); }
    TPictureButton* Button() const { return Face()->Button(); }
    TImage* Picture() const { return Button()->Picture(); }
};

// A game event said apart from the focus is a notice in a status bar: a screen reader speaks a
// notice as it appears, and leaves out its role when it stands in a status bar.
class StatusBarAccessible : public QAccessibleObject {
public:
    explicit StatusBarAccessible(QObject* bar)
        : QAccessibleObject(bar)
    {
    }

    QAccessibleInterface* parent() const override
    {
        QWidget* window = QApplication::activeWindow();
        return window == nullptr ? nullptr : QAccessible::queryAccessibleInterface(window);
    }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(object()->parent()) : nullptr;
    }
    int childCount() const override { return 1; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child != nullptr && child->object() == object()->parent() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override { return {}; }
};

class NotificationAccessible : public QAccessibleObject {
public:
    explicit NotificationAccessible(TEventNotice* notice)
        : QAccessibleObject(notice)
    {
    }

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(Notice()->StatusBar());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QString::fromStdString(Notice()->Said()) : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    TEventNotice* Notice() const { return static_cast<TEventNotice*>(object()); }
};

QAccessibleInterface* GameInterfaces(const QString& className, QObject* object)
{
    if (className == QLatin1String("TEventNotice"))
        return new NotificationAccessible(static_cast<TEventNotice*>(object));
    if (className == QLatin1String("TEventStatusBar"))
        return new StatusBarAccessible(static_cast<TEventStatusBar*>(object));
    if (className == QLatin1String("TPictureButtonFace"))
        return new PictureButtonAccessible(static_cast<TPictureButtonFace*>(object));
    if (className == QLatin1String("TImage"))
        return new PictureAccessible(static_cast<TImage*>(object));
    if (className == QLatin1String("TPanel"))
        return new PanelAccessible(static_cast<TPanel*>(object));
    if (className == QLatin1String("TTrackBar"))
        return new TrackBarAccessible(static_cast<TTrackBar*>(object));
    if (className == QLatin1String("TProgressBar"))
        return new ProgressBarAccessible(static_cast<TProgressBar*>(object));
    if (className == QLatin1String("TForm"))
        return new FormAccessible(static_cast<TForm*>(object));
    return nullptr;
}
}

void InstallAccessibleInterfaces()
{
    QAccessible::installFactory(GameInterfaces);
}
