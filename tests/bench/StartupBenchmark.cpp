// Times a program from its start to its first mapped window and takes its resident memory once
// it has settled, against a baseline program, runs interleaved, each in a fresh empty directory.
// Runs on the X display it is given, typically a virtual one:
//
//   tests/e2e/with_x_server.sh startup_bench PROGRAM BASELINE [runs]      (default 15 runs)

#include "BenchSupport.h"

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// After the window is mapped: time to paint and to finish whatever start-up left for later.
constexpr std::chrono::milliseconds Settle{1500};

struct StartRun {
    double MappedMs = 0;
    double ResidentMiB = 0;
};

double ResidentMiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

// Waits for the first window mapped on the root window after the program starts.
std::optional<StartRun> Start(xcb_connection_t* connection, const std::string& program)
{
    const std::filesystem::path work = std::filesystem::temp_directory_path() / ("startup-" + std::to_string(getpid()));
    std::filesystem::create_directories(work);
    const BenchClock::time_point start = BenchClock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(work.c_str()) == 0)
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    std::optional<StartRun> run;
    pollfd display{xcb_get_file_descriptor(connection), POLLIN, 0};
    bool ended = false;
    while (!run && !ended && !xcb_connection_has_error(connection)) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && !run)
                run = StartRun{MillisecondsSince(start), 0};
            std::free(event);
        }
        // A program that ends without a window maps none.
        if (!run && (poll(&display, 1, 100) < 0 || waitpid(pid, nullptr, WNOHANG) == pid))
            ended = true;
    }
    if (run) {
        std::this_thread::sleep_for(Settle);
        run->ResidentMiB = ResidentMiB(pid);
    }
    if (!ended) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    std::filesystem::remove_all(work);
    return run;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_bench PROGRAM BASELINE [runs]\n");
        return 2;
    }
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;
    // One connection for all runs: a virtual display resets itself when its last client leaves.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> owner(connection, xcb_disconnect);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask));

    // Each run starts in a directory of its own.
    const std::string program = std::filesystem::absolute(argv[1]).string();
    const std::string baseline = std::filesystem::absolute(argv[2]).string();
    std::vector<double> mapped, baseMapped, resident, baseResident;
    for (int i = 0; i < runs; ++i) {
        const auto ours = Start(connection, program);
        const auto base = Start(connection, baseline);
        if (!ours || !base) {
            std::fprintf(stderr, "a program ended without mapping a window\n");
            return 1;
        }
        mapped.push_back(ours->MappedMs);
        resident.push_back(ours->ResidentMiB);
        baseMapped.push_back(base->MappedMs);
        baseResident.push_back(base->ResidentMiB);
    }
    std::printf("median of %d runs; baseline: %s\n", runs, argv[2]);
    ReportRatio("start to mapped window", Median(mapped), Median(baseMapped), "ms");
    ReportRatio("resident memory after start", Median(resident), Median(baseResident), "MiB");
    return 0;
}
