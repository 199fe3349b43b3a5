#include "platform/components/FormKeys.h"

#include "platform/components/Application.h"
#include "platform/components/Button.h"
#include "platform/components/Form.h"
#include "platform/components/KeyRepeat.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include <map>

namespace {
// The keys that key handlers took, each with the window that took it. A key's release goes to that
// window even when another one has become active meanwhile (the Scores window that a time-out
// opens while the key is held), as a mouse button's release goes to the control it was pressed on.
std::map<TKey, QPointer<TForm>>& KeysTaken()
{
    static std::map<TKey, QPointer<TForm>> taken;
    return taken;
}

// The key's release will not come, or not to its window: the window is told, so that nothing
// stays drawn pressed, and a later release of the key is not taken for this press.
void LetGo(std::map<TKey, QPointer<TForm>>::iterator key)
{
    const QPointer<TForm> owner = key->second;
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
        AskForRepeatsWithoutReleases();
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
    // The X server sends a held key's repeats as presses without releases (RouteKeysToForms asks
    // it to), and Qt does not mark those: a press of a key that is still down is a repeat.
    if (event->isAutoRepeat() || (event->type() == QEvent::KeyPress && taken != KeysTaken().end()))
        return taken != KeysTaken().end();
    TKey handled = key;
    const TShiftState shift = ToShiftState(event->modifiers());
    if (event->type() == QEvent::KeyRelease) {
        if (taken == KeysTaken().end())
            return false;
        const QPointer<TForm> owner = taken->second;
        KeysTaken().erase(taken);
        if (owner)
            Application->Guard([&] { owner->FormKeyUp(handled, shift); });
        return true;
    }
    Application->Guard([&] {
        FormKeyDown(handled, shift);
        if (handled != keyNone && PressDialogButton(handled, shift))
            handled = keyNone;
    });
    if (handled == keyNone)
        KeysTaken()[key] = this;
    return handled == keyNone;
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
