#include "platform/components/TerminationClose.h"

#include "platform/components/Application.h"
#include "platform/components/Form.h"
#include "platform/system/TerminationSignals.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

namespace {

// A dialog waiting for the player holds up the handler that opened it, and the quit waits for
// that handler: each open dialog is answered as Cancel, the innermost first.
void CancelOpenDialogs()
{
    while (QWidget* dialog = QApplication::activeModalWidget()) {
        if (auto* box = qobject_cast<QDialog*>(dialog))
            box->reject();
        else
            dialog->close();
        // One that will not go is left to the player, rather than asked again without end.
        if (QApplication::activeModalWidget() == dialog)
            return;
    }
}

} // namespace

void CloseOnTerminationSignals()
{
    OnTerminationSignals([] {
        Application->Guard([] {
            CancelOpenDialogs();
            if (TForm* form = Application->MainForm())
                form->Release();
            else
                Application->Terminate();
        });
    });
}
