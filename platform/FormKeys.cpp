/*
 * Offers each key to the form before the focused control gets it. One filter on the whole
 * application finds the form a control belongs to, and the form tries its own handler, then its
 * default or cancel button. Keys it takes are remembered until their release, so that the control
 * sees neither half of them.
 */
#include "platform/FormKeys.h"

#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Form.h"

#include <QApplication>
#include <QKeyEvent>

namespace {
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
        // Events for objects outside a TForm pass through untouched.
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
    }
}

bool TForm::DeliverKey(QKeyEvent* event)
{
    const TKey key = ToKey(event->key());
    if (key == keyNone)
        return false;
    // Repeats of a held key share the fate of its first press and run no handler again.
    const bool taken = keysTaken_.contains(key);
    if (event->isAutoRepeat())
        return taken;
    TKey handled = key;
    const TShiftState shift = ToShiftState(event->modifiers());
    if (event->type() == QEvent::KeyRelease) {
        if (!taken)
            return false;
        keysTaken_.erase(key);
        Application->Guard([&] { FormKeyUp(handled, shift); });
        return true;
    }
    // The handler takes a key by setting it to keyNone. Escape left alone by FormKeyDown may click
    // the cancel button, which sets keyNone here; Escape then joins keysTaken_ and its release is
    // swallowed too.
    Application->Guard([&] {
        FormKeyDown(handled, shift);
        if (handled != keyNone && PressDialogButton(handled, shift))
            handled = keyNone;
    });
    if (handled != keyNone)
        return false;
    keysTaken_.insert(key);
    return true;
}

bool TForm::PressDialogButton(TKey key, TShiftState shift)
{
    // Shift+Return stays a line break in a text box.
    if (shift != 0 || (key != keyReturn && key != keyEscape))
        return false;
    // A hidden or disabled button is passed over, and the first fitting one is clicked.
    for (TButton* button : findChildren<TButton*>()) {
        if ((key == keyReturn ? button->Default : button->Cancel) && button->isVisible() && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}
