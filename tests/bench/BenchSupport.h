#pragma once

#include <chrono>
#include <string>
#include <vector>

// What benchmarks share: every figure is set beside a baseline measured in the same run, runs
// interleaved, and each reported as the median of its runs.

using BenchClock = std::chrono::steady_clock;

double MillisecondsSince(BenchClock::time_point start);

double Median(std::vector<double> values);
// The value below which the fraction p (0 to 1) of the values lies, between neighbours linearly.
double Quantile(std::vector<double> values, double p);

// "name: 12.3 ms against 4.5 ms, ratio 2.73".
void ReportRatio(const std::string& name, double ours, double baseline, const char* unit);
// The same for runs taken in pairs, ours and the baseline's in turn, with the spread from run to
// run: the middle half of each program's runs, and of the ratios of the pairs.
void ReportPairedRatio(const std::string& name, const std::vector<double>& ours, const std::vector<double>& baseline,
                       const char* unit);

// A program run to its end in a child process.
struct ChildRun {
    int ExitStatus = -1;
    double WallMs = 0;
    // The child's peak resident memory.
    double PeakMiB = 0;
};
ChildRun RunChild(const std::vector<std::string>& command);
