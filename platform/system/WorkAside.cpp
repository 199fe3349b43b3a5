#include "platform/system/WorkAside.h"

#include <pthread.h>
#include <sched.h>

#include <utility>

TWorkAside::TWorkAside(std::function<void()> work)
{
    thread_ = std::jthread([this, work = std::move(work)] {
        try {
            work();
        } catch (...) {
            error_ = std::current_exception();
        }
    });
    // Away from the processor of the thread that started it: a new thread is often put beside its
    // parent, and the two would then take turns instead of overlapping.
    const int starter = sched_getcpu();
    cpu_set_t processors;
    if (starter >= 0 && sched_getaffinity(0, sizeof processors, &processors) == 0 && CPU_COUNT(&processors) > 1) {
        CPU_CLR(starter, &processors);
        pthread_setaffinity_np(thread_.native_handle(), sizeof processors, &processors);
    }
}

void TWorkAside::Finish()
{
    if (thread_.joinable())
        thread_.join();
    if (error_)
        std::rethrow_exception(std::exchange(error_, nullptr));
}
