#include "platform/Application.h"
#include "platform/TerminationSignals.h"
#include "support/GameTest.h"

#include <QCoreApplication>

#include <csignal>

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

} // namespace
