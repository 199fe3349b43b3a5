#include "platform/components/Application.h"
#include "platform/components/FileChooser.h"
#include "platform/components/TerminationClose.h"
#include "support/GameTest.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>
#include <stdexcept>

#include <csignal>
#include <cstdlib>

#include <signal.h>

namespace {

class TerminationSignal : public GameTest, public testing::WithParamInterface<int> { };

// A logout's SIGTERM, and the SIGHUP of a closed terminal, end the game as Quit does: the main
// window closes through the queued quit, once the event loop has the signal in hand.
TEST_P(TerminationSignal, ClosesTheMainWindowThroughTheQueuedQuit)
{
    CloseOnTerminationSignals();
    game->Show();
    std::raise(GetParam());
    EXPECT_TRUE(game->Visible()) << "nothing happens inside the signal handler";
    for (int round = 0; round < 100 && !Application->Terminated(); ++round)
        QCoreApplication::processEvents();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(game->Visible());
    Application->ResetTerminated();
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignal, testing::Values(SIGTERM, SIGHUP),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGTERM ? "SIGTERM" : "SIGHUP");
                         });

struct DialogCase {
    const char* Name;
    std::function<void()> Open;
};
void PrintTo(const DialogCase& c, std::ostream* out)
{
    *out << c.Name;
}

const DialogCase DialogCases[] = {
    {"MessageBox", [] { Application->ShowMessage("a message"); }},
    {"ErrorBox", [] { Application->ShowException(std::runtime_error("an error")); }},
    {"FileChooser", [] { EXPECT_EQ(ChooseFileToOpen("Add words", "Word files (*.txt)"), std::nullopt); }},
};

class TerminationSignalWithDialog : public GameTest, public testing::WithParamInterface<DialogCase> { };

// The signal comes while a handler waits for a dialog, as it does at a logout: the dialog closes
// as Cancel without the player, the handler that opened it runs on to its end with the main window
// still there, and only then does the window close and the program quit.
TEST_P(TerminationSignalWithDialog, ClosesTheDialogAsCancelThenQuits)
{
    CloseOnTerminationSignals();
    Application->SetMessageHandler(nullptr);
    SetFileChooserHandler(nullptr);
    game->Show();
    // Should the dialog stay, this answers it, so that the failure shows instead of a hang.
    bool leftOpen = false;
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [&leftOpen] {
        leftOpen = true;
        if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    rescue.start(10000);
    // Raised from the dialog's own event loop, inside the handler that opened it.
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    bool windowStayedWhileTheHandlerRan = false;
    Application->Guard([this, &windowStayedWhileTheHandlerRan] {
        GetParam().Open();
        windowStayedWhileTheHandlerRan = game->Visible() && !Application->Terminated();
    });
    rescue.stop();

    EXPECT_FALSE(leftOpen) << "the dialog waited for the player";
    EXPECT_TRUE(windowStayedWhileTheHandlerRan) << "the quit waits for the handler that opened the dialog";
    for (int round = 0; round < 100 && !Application->Terminated(); ++round)
        QCoreApplication::processEvents();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(game->Visible());
    Application->ResetTerminated();
}

INSTANTIATE_TEST_SUITE_P(Dialogs, TerminationSignalWithDialog, testing::ValuesIn(DialogCases),
                         [](const auto& info) { return std::string(info.param.Name); });

class IgnoredTerminationSignal : public testing::TestWithParam<int> { };

// A signal the game was started with ignored, as nohup ignores SIGHUP, stays ignored; the other
// one still ends the game. Watched in a fresh copy of this program, where nothing is installed yet.
TEST_P(IgnoredTerminationSignal, StaysIgnored)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int ignored = GetParam();
    const int other = ignored == SIGTERM ? SIGHUP : SIGTERM;
    EXPECT_EXIT(
        {
            std::signal(ignored, SIG_IGN);
            CloseOnTerminationSignals();
            struct sigaction ignoredAction {};
            struct sigaction otherAction {};
            ::sigaction(ignored, nullptr, &ignoredAction);
            ::sigaction(other, nullptr, &otherAction);
            const bool kept = ignoredAction.sa_handler == SIG_IGN;
            const bool caught = otherAction.sa_handler != SIG_IGN && otherAction.sa_handler != SIG_DFL;
            std::_Exit((kept ? 0 : 1) | (caught ? 0 : 2));
        },
        testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Signals, IgnoredTerminationSignal, testing::Values(SIGTERM, SIGHUP),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGTERM ? "SIGTERM" : "SIGHUP");
                         });

} // namespace
