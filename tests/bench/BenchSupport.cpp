/*
 * Takes and compares measurements: RunChild runs a command to its end and collects its time, exit
 * status and peak memory, while Median and ReportRatio condense series of figures into one printed
 * line.
 */
#include "BenchSupport.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

double MillisecondsSince(BenchClock::time_point start)
{
    return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // 1, 2, 3 give 2; 1, 2, 3, 4 give (2 + 3) / 2 = 2.5.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void ReportRatio(const std::string& name, double ours, double baseline, const char* unit)
{
    std::printf("%-44s %10.2f %s against %10.2f %s, ratio %.2f\n", name.c_str(), ours, unit, baseline, unit,
                baseline > 0 ? ours / baseline : 0.0);
}

ChildRun RunChild(const std::vector<std::string>& command)
{
    // The pointers lead into the strings of `command`, which outlive the exec.
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);

    ChildRun run;
    const BenchClock::time_point start = BenchClock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // Only the figures of the benchmark itself go to its output.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        // There is no search along PATH, so the first word must be a path to the program.
        execv(argv[0], argv.data());
        // Reached only when execv fails; _exit leaves output buffers copied from the parent
        // unflushed, so nothing is printed twice.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // A failed fork or wait returns the defaults, with exit status -1, as for a child ended by a
    // signal.
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid)
        return run;
    run.WallMs = MillisecondsSince(start);
    run.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Linux gives ru_maxrss in KiB.
    run.PeakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return run;
}
