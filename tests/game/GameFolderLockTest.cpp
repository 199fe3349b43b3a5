#include "app/GameFolderLock.h"
#include "support/PlatformRecorder.h"
#include "support/TempDirTest.h"

#include <filesystem>

namespace {

using GameFolderLock = TempDirTest;

// One game per folder: a second start is told so and gets no lock, and the lock is free again
// once the first game has let go of it. Nothing but the lock file is made.
TEST_F(GameFolderLock, SecondStartInTheSameFolderIsRefused)
{
    PlatformRecorder recorder;
    auto first = LockGameFolder();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(recorder.Messages.empty());

    EXPECT_EQ(LockGameFolder(), nullptr);
    EXPECT_EQ(recorder.Messages, std::vector<std::string>{"Quillmere is already running in this folder"});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1);

    first.reset();
    EXPECT_NE(LockGameFolder(), nullptr);
    EXPECT_EQ(recorder.Messages.size(), 1u);
}

}
