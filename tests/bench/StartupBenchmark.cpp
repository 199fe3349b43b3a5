// Times a program from its start to its first frame on the X server and takes its resident memory
// once it has settled, against a baseline program, runs interleaved, each in a fresh empty
// directory with settings of its own. The first frame is stamped by a preloaded library
// (FirstFrameStamp.c): the moment the program's first PutImage has been flushed to the server.
// Runs on the X display it is given, typically a virtual one, with or without a window manager:
//
//   tests/e2e/with_x_server.sh startup_bench PROGRAM BASELINE [runs]      (default 15 runs)

#include "BenchSupport.h"

#include <xcb/xcb.h>

#include <fcntl.h>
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

// After the first frame: time to finish whatever start-up left for later.
constexpr std::chrono::milliseconds Settle{1500};
// A program that has drawn nothing by then is taken as one that never will.
constexpr int FirstFrameWaitMs = 30000;

struct StartRun {
    double FirstFrameMs = 0;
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

[[noreturn]] void RunStamped(const std::string& program, const std::filesystem::path& work, int stampFd,
                             const std::string& stampLibrary)
{
    fcntl(stampFd, F_SETFD, 0);
    setenv("QUILLMERE_FIRST_FRAME_FD", std::to_string(stampFd).c_str(), 1);
    setenv("LD_PRELOAD", stampLibrary.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (work / ".config").c_str(), 1);
    // Only the benchmark's figures go to its output.
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    if (chdir(work.c_str()) == 0)
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

// The monotonic clock's reading the program wrote when its first frame went out, if it did.
std::optional<BenchClock::time_point> ReadStamp(int stampFd, pid_t pid)
{
    std::string text;
    pollfd stamp{stampFd, POLLIN, 0};
    for (int waited = 0; waited < FirstFrameWaitMs && text.find('\n') == std::string::npos; waited += 100) {
        if (poll(&stamp, 1, 100) > 0) {
            char buffer[32];
            const ssize_t length = read(stampFd, buffer, sizeof buffer);
            if (length <= 0)
                return std::nullopt;
            text.append(buffer, static_cast<std::size_t>(length));
        } else if (waitpid(pid, nullptr, WNOHANG) == pid) {
            return std::nullopt;
        }
    }
    if (text.find('\n') == std::string::npos)
        return std::nullopt;
    return BenchClock::time_point(std::chrono::nanoseconds(std::stoll(text)));
}

std::optional<StartRun> Start(const std::string& program, const std::string& stampLibrary)
{
    const std::filesystem::path work = std::filesystem::temp_directory_path() / ("startup-" + std::to_string(getpid()));
    std::filesystem::create_directories(work);
    int stamp[2];
    if (pipe2(stamp, O_CLOEXEC) != 0)
        return std::nullopt;
    const BenchClock::time_point start = BenchClock::now();
    const pid_t pid = fork();
    if (pid == 0)
        RunStamped(program, work, stamp[1], stampLibrary);
    close(stamp[1]);
    std::optional<StartRun> run;
    if (const auto firstFrame = ReadStamp(stamp[0], pid)) {
        run = StartRun{std::chrono::duration<double, std::milli>(*firstFrame - start).count(), 0};
        std::this_thread::sleep_for(Settle);
        run->ResidentMiB = ResidentMiB(pid);
    }
    close(stamp[0]);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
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
    // Held for all runs: a virtual display started without -noreset resets itself when its last
    // client leaves.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> owner(connection, xcb_disconnect);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }

    const std::string program = std::filesystem::absolute(argv[1]).string();
    const std::string baseline = std::filesystem::absolute(argv[2]).string();
    std::vector<double> firstFrame, baseFirstFrame, resident, baseResident;
    for (int i = 0; i < runs; ++i) {
        const auto ours = Start(program, FIRST_FRAME_STAMP);
        const auto base = Start(baseline, FIRST_FRAME_STAMP);
        if (!ours || !base) {
            std::fprintf(stderr, "a program ended, or drew nothing, without a first frame\n");
            return 1;
        }
        firstFrame.push_back(ours->FirstFrameMs);
        resident.push_back(ours->ResidentMiB);
        baseFirstFrame.push_back(base->FirstFrameMs);
        baseResident.push_back(base->ResidentMiB);
    }
    std::printf("medians of %d runs, each program in turn; baseline: %s\n", runs, argv[2]);
    ReportPairedRatio("start to first frame", firstFrame, baseFirstFrame, "ms");
    ReportPairedRatio("resident memory after start", resident, baseResident, "MiB");
    return 0;
}
