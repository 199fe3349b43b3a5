#pragma once

#include "app/Unit1.h"
#include "support/PlatformRecorder.h"
#include "support/TempDirTest.h"

#include <functional>
#include <memory>

// A fresh game, with all its windows created as at start-up, in its own temporary directory.
// The clock's timer delivers nothing: tests deliver ticks by calling Timer1Timer, and a test of
// the timer itself puts back the handler the main window gave it.
class GameTest : public TempDirTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Delivers n clock ticks.
    void Tick(int n = 1);

    std::unique_ptr<PlatformRecorder> recorder;
    TForm1* game = nullptr;
    std::function<void()> wiredTick;
};
