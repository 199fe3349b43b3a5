/*
 * Timing, statistics and reports for the benchmarks, and a way to run a program as a child and
 * measure it. The medians and middle halves come from Quantile, which sorts its own copy, so the
 * caller's lists stay in run order; ReportPairedRatio relies on that order to match runs by index.
 * A ratio to a baseline of zero is given as 0.
 */
#include "BenchSupport.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <utility>

double MillisecondsSince(BenchClock::time_point start)
{
    return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
}

double Median(std::vector<double> values)
{
    return Quantile(std::move(values), 0.5);
}

double Quantile(std::vector<double> values, double p)
{
    // An empty list has to leave here, as size() - 1 would wrap round to a huge number.
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // For 10, 20, 30, 40 and p = 0.25 the place is 0.75, three quarters of the way from the first
    // value to the second: 17.5.
    const double place = p * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(place);
    if (below + 1 >= values.size())
        return values.back();
    const double fraction = place - static_cast<double>(below);
    return values[below] + fraction * (values[below + 1] - values[below]);
}

void ReportRatio(const std::string& name, double ours, double baseline, const char* unit)
{
    std::printf("%-44s %10.2f %s against %10.2f %s, ratio %.2f\n", name.c_str(), ours, unit, baseline, unit,
                baseline > 0 ? ours / baseline : 0.0);
}

void ReportPairedRatio(const std::string& name, const std::vector<double>& ours, const std::vector<double>& baseline,
                       const char* unit)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < ours.size() && i < baseline.size(); ++i)
        ratios.push_back(baseline[i] > 0 ? ours[i] / baseline[i] : 0.0);
    const double ourMedian = Median(ours);
    const double baseMedian = Median(baseline);
    std::printf("%s\n  %.2f %s (middle half %.2f-%.2f) against %.2f %s (%.2f-%.2f)\n  ratio %.3f (pairs' middle half %.3f-%.3f)\n",
                name.c_str(), ourMedian, unit, Quantile(ours, 0.25), Quantile(ours, 0.75), baseMedian, unit,
                Quantile(baseline, 0.25), Quantile(baseline, 0.75), baseMedian > 0 ? ourMedian / baseMedian : 0.0,
                Quantile(ratios, 0.25), Quantile(ratios, 0.75));
}

ChildRun RunChild(const std::vector<std::string>& command)
{
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    // execv finds the end of the arguments by this null.
    argv.push_back(nullptr);

    ChildRun run;
    const BenchClock::time_point start = BenchClock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // Only the figures of the benchmark itself go to its output.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the flushing of output buffers inherited from
        // the parent, which would otherwise be written twice.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid)
        return run;
    run.WallMs = MillisecondsSince(start);
    // A child ended by a signal has no exit code and counts as -1.
    run.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Linux gives ru_maxrss in KiB: 51200 becomes 50 MiB.
    run.PeakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return run;
}
