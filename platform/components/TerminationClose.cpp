#include "platform/components/TerminationClose.h"

#include "platform/components/Application.h"
#include "platform/components/Form.h"
#include "platform/system/TerminationSignals.h"

void CloseOnTerminationSignals()
{
    OnTerminationSignals([] {
        Application->Guard([] {
            if (TForm* form = Application->MainForm())
                form->Release();
            else
                Application->Terminate();
        });
    });
}
