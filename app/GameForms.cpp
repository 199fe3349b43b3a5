#include "app/GameForms.h"

#include "app/Unit1.h"
#include "platform/components/Application.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/WordFileDialog.h"

void CreateGameForms()
{
    Application->CreateForm(Form1);
    Application->CreateForm(GameOver);
    Application->CreateForm(HelpView);
    Application->CreateForm(Alpha);
    Application->CreateForm(NoWords);
    Application->CreateForm(WordFileDialog);
}
