#include "app/GameFolderLock.h"
#include "support/GameTest.h"
#include "support/PlatformRecorder.h"
#include "support/TempDirTest.h"

#include <QCoreApplication>

#include <atomic>
#include <filesystem>
#include <thread>

namespace {

std::ptrdiff_t FilesHere()
{
    return std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator());
}

// Starts the program a second time, as far as the folder lock goes: on a thread of its own, as
// another process would, while this one's event loop answers.
std::unique_ptr<TFolderLock> SecondStart()
{
    std::unique_ptr<TFolderLock> lock;
    std::atomic<bool> done = false;
    std::thread start([&] {
        lock = LockGameFolder();
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    start.join();
    return lock;
}

using GameFolderLock = TempDirTest;

// One game per folder: a second start that cannot reach the running game (it does not listen)
// is told so and gets no lock, and the lock is free again once the first game has let go of it.
// Nothing but the lock file is made.
TEST_F(GameFolderLock, SecondStartInTheSameFolderIsRefused)
{
    PlatformRecorder recorder;
    auto first = LockGameFolder();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(recorder.Messages.empty());

    EXPECT_EQ(LockGameFolder(), nullptr);
    EXPECT_EQ(recorder.Messages, std::vector<std::string>{"Quillmere is already running in this folder"});
    EXPECT_EQ(FilesHere(), 1);

    first.reset();
    EXPECT_NE(LockGameFolder(), nullptr);
    EXPECT_EQ(recorder.Messages.size(), 1u);
}

// A second start reaches the running game instead of showing a box: the game hears it once,
// the second start gets no lock, and no file is made. Another folder's game is not asked.
TEST_F(GameFolderLock, SecondStartAsksTheRunningGameInstead)
{
    PlatformRecorder recorder;
    auto first = LockGameFolder();
    ASSERT_NE(first, nullptr);
    int heard = 0;
    TRaiseListener listener([&] { ++heard; });

    EXPECT_EQ(SecondStart(), nullptr);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(recorder.Messages.empty()) << recorder.Messages.front();
    EXPECT_EQ(FilesHere(), 1);

    std::filesystem::create_directory("other");
    std::filesystem::current_path("other");
    EXPECT_NE(SecondStart(), nullptr) << "a game in another folder is no reason to refuse";
    EXPECT_EQ(heard, 1);
    std::filesystem::current_path("..");
}

using GameFolderLockWithWindows = GameTest;

// The running game's main window comes to the front at a second start, also from minimised.
TEST_F(GameFolderLockWithWindows, SecondStartBringsTheMainWindowBack)
{
    auto first = LockGameFolder();
    ASSERT_NE(first, nullptr);
    const auto laterStarts = ListenForLaterStarts();
    game->showMinimized();
    ASSERT_TRUE(game->isMinimized());

    EXPECT_EQ(SecondStart(), nullptr);
    EXPECT_TRUE(game->isVisible());
    EXPECT_FALSE(game->isMinimized());
    EXPECT_TRUE(recorder->Messages.empty()) << recorder->Messages.front();
}

}
