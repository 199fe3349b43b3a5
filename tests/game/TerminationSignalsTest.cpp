#include "platform/components/Application.h"
#include "platform/components/TerminationClose.h"
#include "support/GameTest.h"

#include <QCoreApplication>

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
