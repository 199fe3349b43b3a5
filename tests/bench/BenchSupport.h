#pragma once

#include <chrono>
#include <string>
#include <vector>

// What benchmarks share: every figure is set beside a baseline measured in the same run, runs
// interleaved, and each reported as the median of its runs.

using BenchClock = std::chrono::steady_clock;

double MillisecondsSince(BenchClock::time_point start);

double Median(std::vector<double> values);

// "name: 12.3 ms against 4.5 ms, ratio 2.73".
void ReportRatio(const std::string& name, double ours, double baseline, const char* unit);

// A program run to its end in a child process.
struct ChildRun {
    int ExitStatus = -1;
    double WallMs = 0;
    // The child's peak resident memory.
    double PeakMiB = 0;
};
ChildRun RunChild(const std::vector<std::string>& command);
