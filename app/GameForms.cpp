#include "app/GameForms.h"

#include "app/Unit1.h"
#include "platform/components/Application.h"
#include "windows/ProgressWindow.h"
#include "windows/ReviewWindow.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/WordFileDialog.h"

void CreateGameForms()
{
    Application->CreateForm(Form1);
    // The first frame needs the main window alone. Every other window, a new one too, is made
    // with CreateFormLater: in this order, right after that frame and before the first input or
    // handler, so that nothing the player does can tell it from a window made here and then.
    Application->CreateFormLater(GameOver);
    Application->CreateFormLater(HelpView);
    Application->CreateFormLater(Alpha);
    Application->CreateFormLater(NoWords);
    Application->CreateFormLater(WordFileDialog);
    Application->CreateFormLater(Review);
    Application->CreateFormLater(ProgressWindow);
}
