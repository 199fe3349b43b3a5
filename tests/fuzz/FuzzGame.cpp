#include "FuzzGame.h"

#include "app/Unit1.h"
#include "platform/Application.h"
#include "platform/Timer.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

void EnterFuzzDirectory()
{
    static const QTemporaryDir directory;
    static const bool entered = directory.isValid() && QDir::setCurrent(directory.path());
    if (!entered)
        PropertyFailed("a temporary directory to work in", __FILE__, __LINE__);
}

TForm1& FuzzGame()
{
    static TForm1* game = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "quillmere-fuzz";
        static char* argv[] = { name, nullptr };
        // Never destroyed: the windows live until the process ends, as in the game.
        new QApplication(argc, argv);
        EnterFuzzDirectory();
        Application->Initialize();
        Application->SetMessageHandler([](const std::string&) {});
        Application->CreateForm(Form1);
        Application->CreateForm(GameOver);
        Application->CreateForm(HelpView);
        Application->CreateForm(Alpha);
        Application->CreateForm(NoWords);
        Form1->Timer1->SetEnabled(false);
        return Form1;
    }();
    return *game;
}

void ResetFuzzGame()
{
    QCoreApplication::processEvents();
    Application->ResetTerminated();
}

void PropertyFailed(const char* property, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: property does not hold: %s\n", file, line, property);
    std::abort();
}
