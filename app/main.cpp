#include "app/GameFolderLock.h"
#include "app/Unit1.h"
#include "platform/Application.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/WordFileDialog.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication qtApplication(argc, argv);
    Application->Initialize();
    Application->SetTitle("Quillmere");
    const auto folderLock = LockGameFolder();
    if (!folderLock)
        return 0;
    try {
        Application->CreateForm(Form1);
        Application->CreateForm(GameOver);
        Application->CreateForm(HelpView);
        Application->CreateForm(Alpha);
        Application->CreateForm(NoWords);
        Application->CreateForm(WordFileDialog);
        Application->Run();
    } catch (const std::exception& error) {
        Application->ShowException(error);
    }
    Application->DestroyForms();
    return 0;
}
