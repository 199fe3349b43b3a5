#include "platform/components/FormKeys.h"

#include "platform/components/Application.h"
#include "platform/components/Button.h"
#include "platform/components/Form.h"
#include "platform/components/KeyState.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include <map>

namespace {
// A key that a key handler took, with the window that took it. A key's release goes to that
// window even when another one has become active meanwhile (the Scores window that a time-out
// opens while the key is held), as a mouse button's release goes to the control it was pressed on.
struct TakenKey {
    QPointer<TForm> Owner;
    // The key repeats: a release came while it was still down, and a press follows.
    bool RepeatDue = false;
};

std::map<TKey, TakenKey>& KeysTaken()
{
    static std::map<TKey, TakenKey> taken;
    return taken;
}

// The key's release will not come, or not to its window: the window is told, so that nothing
// stays drawn pressed, and a later release of the key is not taken for this press.
void LetGo(std::map<TKey, TakenKey>::iterator key)
{
    const QPointer<TForm> owner = key->second.Owner;
    const TKey lost = key->first;
    KeysTaken().erase(key);
    if (TForm* form = owner)
        Application->Guard([form, lost] { form->FormKeyLost(lost); });
}

// Once the program has lost the keyboard, the releases of the keys held down go to another
// program.
void LoseTakenKeys()
{
    while (!KeysTaken().empty())
        LetGo(KeysTaken().begin());
}

// Sees a key event before the control with the focus does, as a window's key preview.
class KeyRouter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        auto* control = qobject_cast<QWidget*>(watched);
        auto* form = control != nullptr ? qobject_cast<TForm*>(control->window()) : nullptr;
        return form != nullptr && form->DeliverKey(static_cast<QKeyEvent*>(event));
    }
};
}

void RouteKeysToForms()
{
    static KeyRouter* router = nullptr;
    if (router == nullptr) {
        router = new KeyRouter(qApp);
        qApp->installEventFilter(router);
        QObject::connect(qApp, &QGuiApplication::applicationStateChanged, router, [](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive)
                LoseTakenKeys();
        });
    }
}

bool TForm::DeliverKey(QKeyEvent* event)
{
    const TKey key = ToKey(event->key(), event->nativeScanCode());
    if (key == keyNone)
        return false;
    const auto taken = KeysTaken().find(key);
    if (event->isAutoRepeat())
        return taken != KeysTaken().end();
    const TShiftState shift = ToShiftState(event->modifiers());
    if (event->type() == QEvent::KeyRelease) {
        if (taken == KeysTaken().end())
            return false;
        // X sends a held key's repeats as a release and a press, and Qt marks only those whose
        // press it has already read. A release while the key is still down is a repeat's.
        if (KeyIsDown(event->nativeScanCode())) {
            taken->second.RepeatDue = true;
            return true;
        }
        const QPointer<TForm> owner = taken->second.Owner;
        KeysTaken().erase(taken);
        TKey released = key;
        if (owner)
            Application->Guard([&] { owner->FormKeyUp(released, shift); });
        return true;
    }
    if (taken != KeysTaken().end() && taken->second.RepeatDue) {
        taken->second.RepeatDue = false;
        return true;
    }
    TKey handled = key;
    Application->Guard([&] {
        FormKeyDown(handled, shift);
        if (handled != keyNone && PressDialogButton(handled, shift))
            handled = keyNone;
    });
    if (handled != keyNone) {
        // An earlier press whose release never came is let go of: this release is the control's.
        if (const auto earlier = KeysTaken().find(key); earlier != KeysTaken().end())
            LetGo(earlier);
        return false;
    }
    KeysTaken()[key] = {this};
    return true;
}

bool TForm::PressDialogButton(TKey key, TShiftState shift)
{
    // Shift+Return stays a line break in a text box.
    if (shift != 0 || (key != keyReturn && key != keyEscape))
        return false;
    // Return presses the button that has the focus, as in any dialog, and otherwise the default one.
    auto* focused = qobject_cast<TButton*>(focusWidget());
    if (key == keyReturn && focused != nullptr && focused->isEnabled()) {
        focused->click();
        return true;
    }
    for (TButton* button : findChildren<TButton*>()) {
        if ((key == keyReturn ? button->Default : button->Cancel) && button->isVisible() && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}
