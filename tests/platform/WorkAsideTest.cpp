#include "platform/system/PlatformError.h"
#include "platform/system/WorkAside.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// What the work raised is raised by Finish, as its own kind of error with its own message, and
// only there: the start reports a failure of work done aside where the work would have run.
TEST(WorkAside, FinishRaisesWhatTheWorkRaised)
{
    const FileWriteError raised("Quillmere log.txt", "No space left on device");
    TWorkAside failing([&raised] { throw raised; });
    try {
        failing.Finish();
        ADD_FAILURE() << "the failure was lost";
    } catch (const FileWriteError& error) {
        EXPECT_STREQ(error.what(), raised.what());
        EXPECT_EQ(error.Reason(), raised.Reason());
    }
    EXPECT_NO_THROW(failing.Finish());

    int result = 0;
    TWorkAside working([&result] { result = 42; });
    working.Finish();
    EXPECT_EQ(result, 42);
}

// Given up before it was needed (the start failed earlier), the work is waited for, so that nothing
// it uses goes away under it, and what it raised is dropped.
TEST(WorkAside, GivenUpIsWaitedFor)
{
    std::atomic<bool> done = false;
    {
        TWorkAside slow([&done] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            done = true;
            throw FileWriteError("Quillmere log.txt", "dropped");
        });
    }
    EXPECT_TRUE(done);
}

} // namespace
