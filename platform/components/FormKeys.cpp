#include "platform/components/FormKeys.h"

#include "platform/components/Application.h"
#include "platform/components/Button.h"
#include "platform/components/Form.h"
#include "platform/components/KeyRepeat.h"
#include "platform/components/Zoom.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include <algorithm>
#include <map>

namespace {
// The keys that key handlers took, each with the window that took it. A key's release goes to that
// window even when another one has become active meanwhile (the Scores window that a time-out
// opens while the key is held), as a mouse button's release goes to the control it was pressed on.
// The key's place is kept too: a key of Shift's second character (+ on the key of =, as Ctrl++
// is typed) comes up as its first one when Shift was let go before it.
struct TakenKey {
    QPointer<TForm> Owner;
    quint32 Place;
};
using TakenKeys = std::map<TKey, TakenKey>;
TakenKeys& KeysTaken()
{
    static TakenKeys taken;
    return taken;
}

TakenKeys::iterator FindTakenKey(TKey key, quint32 place)
{
    const auto taken = KeysTaken().find(key);
    if (taken != KeysTaken().end() || place == 0)
        return taken;
    return std::find_if(KeysTaken().begin(), KeysTaken().end(),
        [place](const TakenKeys::value_type& k) { return k.second.Place == place; });
}

// The key's release will not come, or not to its window: the window is told, so that nothing
// stays drawn pressed, and a later release of the key is not taken for this press.
void LetGo(TakenKeys::iterator key)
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

// The key came up: the window that took it runs its release.
void ReleaseTakenKey(TakenKeys::iterator key, TShiftState shift)
{
    const QPointer<TForm> owner = key->second.Owner;
    TKey released = key->first;
    KeysTaken().erase(key);
    if (owner)
        Application->Guard([&] { owner->FormKeyUp(released, shift); });
}

// A key that a handler took is the taker's until it comes up, in whichever window of the program
// its events arrive: a file chooser that its press opened, a message box. The X server sends a
// held key's repeats as presses without releases (RouteKeysToForms asks it to), and Qt does not
// mark those: a press of a key that is still down is a repeat, and runs nothing. False for a key
// no handler holds.
bool DeliverTakenKey(QKeyEvent* event)
{
    const TKey key = ToKey(event->key(), event->nativeScanCode());
    const auto taken = FindTakenKey(key, event->nativeScanCode());
    if (key == keyNone || taken == KeysTaken().end())
        return false;
    if (event->type() == QEvent::KeyPress || event->isAutoRepeat())
        return true;
    ReleaseTakenKey(taken, ToShiftState(event->modifiers()));
    return true;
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
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        if (DeliverTakenKey(keyEvent))
            return true;
        auto* control = qobject_cast<QWidget*>(watched);
        auto* form = control != nullptr ? qobject_cast<TForm*>(control->window()) : nullptr;
        return form != nullptr && form->DeliverKey(keyEvent);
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
    if (DeliverTakenKey(event))
        return true;
    TKey handled = ToKey(event->key(), event->nativeScanCode());
    // A release or a repeat of a key that no handler took is the control's.
    if (handled == keyNone || event->type() == QEvent::KeyRelease || event->isAutoRepeat())
        return false;
    const TKey key = handled;
    const TShiftState shift = ToShiftState(event->modifiers());
    Application->Guard([&] {
        if (ZoomByKey(handled, shift))
            handled = keyNone;
        else
            FormKeyDown(handled, shift);
        if (handled != keyNone && PressDialogButton(handled, shift))
            handled = keyNone;
    });
    if (handled != keyNone)
        return false;
    KeysTaken()[key] = {this, event->nativeScanCode()};
    // A handler that opened a window of its own (the file chooser of Ctrl+O) may return after the
    // key came up there, in a window that has none of this; its release is the X server's to tell.
    if (KeyIsDown(event->nativeScanCode()) == false)
        ReleaseTakenKey(KeysTaken().find(key), shift);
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
