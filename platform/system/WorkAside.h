#pragma once

#include <exception>
#include <functional>
#include <thread>

// Runs work that the GUI thread does not need at once on a thread of its own, so that the start can
// go on meanwhile with what does not depend on it. Finish() waits for the work and raises what the
// work raised, so that a failure surfaces where the work would have run. Destroyed unfinished (the
// start failed before the work was needed), it waits for the work and drops what it raised.
class TWorkAside {
public:
    explicit TWorkAside(std::function<void()> work);
    TWorkAside(const TWorkAside&) = delete;
    TWorkAside& operator=(const TWorkAside&) = delete;

    void Finish();

private:
    std::exception_ptr error_;
    std::jthread thread_;
};
