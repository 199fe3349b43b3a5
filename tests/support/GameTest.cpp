/*
 * Builds each test's game inside a temporary directory and a recorder, then takes them down in
 * reverse order.
 */
#include "support/GameTest.h"

#include "app/GameForms.h"
#include "app/UntimedPlay.h"
#include "platform/components/Application.h"
#include "platform/components/Timer.h"

#include <utility>

void GameTest::SetUp()
{
    TempDirTest::SetUp();
    // Made before the windows, so any message or beep during their creation is already recorded.
    recorder = std::make_unique<PlatformRecorder>();
    // Each test starts as a new player does, with the timed game.
    ChooseUntimedPlay(false);
    CreateGameForms();
    game = Form1;
    wiredTick = std::exchange(game->Timer1->OnTimer, nullptr);
}

void GameTest::TearDown()
{
    Application->DestroyForms();
    game = nullptr;
    recorder.reset();
    TempDirTest::TearDown();
}

void GameTest::Tick(int n)
{
    // Calls the handler directly, without waiting for real time; zero or negative n does nothing.
    for (int i = 0; i < n; ++i)
        game->Timer1Timer(game->Timer1);
}
