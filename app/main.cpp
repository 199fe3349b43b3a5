#include "app/CommandLine.h"
#include "app/GameFolderLock.h"
#include "app/GameForms.h"
#include "app/ProgramIdentity.h"
#include "platform/accessibility/Accessible.h"
#include "platform/components/Application.h"
#include "platform/components/DesktopIdentity.h"
#include "platform/components/FontConfiguration.h"
#include "platform/components/TerminationClose.h"
#include "platform/components/Zoom.h"
#include "platform/system/WorkAside.h"

#include <QApplication>

#include <malloc.h>

#include <cstdio>
#include <sstream>

int main(int argc, char* argv[])
{
    // The threads of the start allocate little, but what a thread frees in an arena of its own
    // stays resident once the thread has ended: every thread allocates from the one arena instead,
    // which takes effect only when set before the first thread starts.
    mallopt(M_ARENA_MAX, 1);
    // Without the standard streams: setting them up would cost every start a quarter of a
    // mebibyte, for the rare start with a command line.
    if (argc > 1) {
        std::ostringstream out;
        std::ostringstream err;
        const std::optional<int> status = AnswerCommandLine({argv + 1, argv + argc}, out, err);
        std::fputs(out.str().c_str(), stdout);
        std::fputs(err.str().c_str(), stderr);
        if (status)
            return *status;
    }
    // Loaded while the application object is built; the first font is asked for right after.
    TWorkAside fontConfiguration(LoadFontConfiguration);
    QApplication qtApplication(argc, argv);
    fontConfiguration.Finish();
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
    ApplySavedZoom();
    try {
        CreateGameForms();
        Application->Run();
    } catch (const std::exception& error) {
        Application->ShowException(error);
    }
    Application->DestroyForms();
    return 0;
}
