#include "app/GameForms.h"

#include "app/Unit1.h"
#include "platform/components/Application.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/WordFileDialog.h"

#include <initializer_list>

void CreateGameForms()
{
    Application->CreateForm(Form1);
    Application->CreateForm(GameOver);
    Application->CreateForm(HelpView);
    Application->CreateForm(Alpha);
    Application->CreateForm(NoWords);
    Application->CreateForm(WordFileDialog);
    // A word file dropped on any of the game's windows is offered as one dropped on the board.
    for (TForm* side : std::initializer_list<TForm*> {GameOver, HelpView, Alpha, NoWords, WordFileDialog})
        side->AcceptFileDrops([](const std::string& fileName) { Form1->FormFileDrop(fileName); });
}
