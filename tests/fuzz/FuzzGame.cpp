/*
 * Builds the real game once, off screen, for the fuzz targets to share. FuzzGame must run before
 * ResetFuzzGame, which works on the application it sets up.
 */
#include "FuzzGame.h"

#include "app/GameForms.h"
#include "app/Unit1.h"
#include "platform/components/Application.h"
#include "platform/components/Timer.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

void EnterFuzzDirectory()
{
    // Static because QTemporaryDir deletes its directory when destroyed.
    static const QTemporaryDir directory;
    static const bool entered = directory.isValid() && QDir::setCurrent(directory.path());
    if (!entered)
        PropertyFailed("a temporary directory to work in", __FILE__, __LINE__);
}

TForm1& FuzzGame()
{
    static TForm1* game = [] {
        // Has to precede the QApplication, which chooses its platform plugin while being
        // constructed.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps referring to argc and argv, so they must outlive it.
        static int argc = 1;
        static char name[] = "quillmere-fuzz";
        static char* argv[] = { name, nullptr };
        // Never destroyed: the windows live until the process ends, as in the game.
        new QApplication(argc, argv);
        EnterFuzzDirectory();
        Application->Initialize();
        Application->SetMessageHandler([](const std::string&) {});
        CreateGameForms();
        // Targets step the clock themselves; the event loop run between inputs must not.
        Form1->Timer1->OnTimer = nullptr;
        return Form1;
    }();
    return *game;
}

void ResetFuzzGame()
{
    // Events go first: a queued handler may itself ask to quit, and that request must be cleared
    // too.
    QCoreApplication::processEvents();
    Application->ResetTerminated();
}

void PropertyFailed(const char* property, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: property does not hold: %s\n", file, line, property);
    std::abort();
}
