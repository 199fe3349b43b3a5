#include "app/CommandLine.h"
#include "app/GameFolderLock.h"
#include "app/ProgramIdentity.h"
#include "app/Unit1.h"
#include "platform/Application.h"
#include "platform/DesktopIdentity.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/WordFileDialog.h"

#include <QApplication>

#include <iostream>

int main(int argc, char* argv[])
{
    if (const std::optional<int> status = AnswerCommandLine({argv + 1, argv + argc}, std::cout, std::cerr))
        return *status;
    QApplication qtApplication(argc, argv);
    Application->Initialize();
    Application->SetTitle("Quillmere");
    ShowAsDesktopProgram(DesktopApplicationId);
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
