#include "app/CommandLine.h"
#include "app/GameFolderLock.h"
#include "app/GameForms.h"
#include "app/ProgramIdentity.h"
#include "platform/accessibility/Accessible.h"
#include "platform/components/Application.h"
#include "platform/components/DesktopIdentity.h"
#include "platform/components/TerminationClose.h"

#include <QApplication>

#include <iostream>

int main(int argc, char* argv[])
{
    if (const std::optional<int> status = AnswerCommandLine({argv + 1, argv + argc}, std::cout, std::cerr))
        return *status;
    QApplication qtApplication(argc, argv);
    Application->Initialize();
    InstallAccessibleInterfaces();
    Application->SetTitle("Quillmere");
    Application->ShowMainFormFirst();
    ShowAsDesktopProgram(DesktopApplicationId);
    CloseOnTerminationSignals();
    const auto folderLock = LockGameFolder();
    if (!folderLock)
        return 0;
    const auto laterStarts = ListenForLaterStarts();
    try {
        CreateGameForms();
        Application->Run();
    } catch (const std::exception& error) {
        Application->ShowException(error);
    }
    Application->DestroyForms();
    return 0;
}
