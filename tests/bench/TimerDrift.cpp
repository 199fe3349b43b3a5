// Reports how far the game clock's 10 ms timer drifts from the wall clock on this machine:
// a level's time is counted in ticks, so a slow tick makes the level longer than its 30.80 s.
//
//   timer_drift [ticks]      (default 3000)
//
// Two runs: the bare timer, and the clock of a game in progress on the offscreen platform. Then
// the game clock with a left-column word revealed every 50 ticks, its words spoken by the speech
// engine against the same game with speech off, in interleaved rounds, as ratios of their medians.

#include "BenchSupport.h"
#include "app/Unit1.h"
#include "platform/components/Application.h"
#include "platform/components/Timer.h"
#include "speech/Speech.h"
#include "speech/SpeechEngine.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr double NominalMs = 10.0;
// At 10 ms a tick this is the level's 30.80 s. Runs on the game clock stop at 3079 ticks at the
// latest, one short of it, so that the level's time does not run out during a measurement.
constexpr int LevelOneTicks = 3080;

// With the default 3000 ticks this makes 60 reveals a run.
constexpr int TicksBetweenReveals = 50;

// Counts `ticks` ticks of the timer, recording when each arrives; `afterTick` runs after each.
std::vector<double> Measure(TTimer& timer, int ticks, const std::function<void(int tick)>& afterTick = {})
{
    std::vector<double> arrivals;
    arrivals.reserve(static_cast<std::size_t>(ticks));
    // The timer's own handler still runs inside each tick, so the game does its usual work while
    // it is measured. It is put back before returning because the replacement refers to this
    // function's locals.
    const std::function<void()> handler = timer.OnTimer;
    timer.SetEnabled(false);
    const Clock::time_point start = Clock::now();
    timer.OnTimer = [&] {
        if (handler)
            handler();
        // Stamped after the handler and before `afterTick`: the handler's time counts in this
        // tick's interval, while work done by `afterTick` can only show in the next one. A reveal
        // at tick 50 thus weighs on interval 51.
        arrivals.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (afterTick)
            afterTick(static_cast<int>(arrivals.size()));
        // Ends the exec() below. The count is tested for equality after a tick has been added, so
        // `ticks` must be at least 1.
        if (static_cast<int>(arrivals.size()) == ticks)
            QCoreApplication::quit();
    };
    timer.SetEnabled(true);
    QCoreApplication::exec();
    timer.OnTimer = handler;
    return arrivals;
}

// Turns arrival times into the gaps between them, the first gap being counted from the start of
// the run: arrivals 10, 21, 30 give 10, 11, 9.
std::vector<double> Intervals(const std::vector<double>& arrivals)
{
    std::vector<double> intervals;
    double previous = 0;
    for (const double at : arrivals) {
        intervals.push_back(at - previous);
        previous = at;
    }
    return intervals;
}

// Sorts its own copy, so the caller's values keep their order. `values` must not be empty. The
// index is cut to the last element, and for an even count p = 0.5 takes the upper of the two
// middle values: index 1500 of 3000.
double Percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(p * static_cast<double>(values.size())))];
}

void Report(const char* name, const std::vector<double>& arrivals)
{
    const std::vector<double> intervals = Intervals(arrivals);
    const auto [shortest, longest] = std::minmax_element(intervals.begin(), intervals.end());
    const double n = static_cast<double>(arrivals.size());
    // Arrivals count from the start of the run, so the last one is the whole elapsed time.
    const double elapsed = arrivals.back();
    const double expected = n * NominalMs;
    const double mean = elapsed / n;
    const long late = std::count_if(intervals.begin(), intervals.end(), [](double i) { return i > NominalMs + 1; });
    std::printf("%s: %zu ticks in %.1f ms (nominal %.1f ms): drift %+.1f ms (%+.2f %%)\n", name, arrivals.size(),
                elapsed, expected, elapsed - expected, 100.0 * (elapsed - expected) / expected);
    std::printf("  interval ms: mean %.3f, min %.3f, median %.3f, p99 %.3f, max %.3f (tick %td); %ld of %zu over 11 ms\n",
                mean, *shortest, Percentile(intervals, 0.5), Percentile(intervals, 0.99), *longest,
                longest - intervals.begin() + 1, late, intervals.size());
    // Scales the measured mean to a full level, whatever the length of the run: a mean of 10.1 ms
    // gives 31.11 s instead of 30.80 s.
    std::printf("  level 1 (%d ticks) lasts %.2f s instead of %.2f s\n", LevelOneTicks, LevelOneTicks * mean / 1000.0,
                LevelOneTicks * NominalMs / 1000.0);
}

}

int main(int argc, char* argv[])
{
    const int ticks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3000;
    // Qt picks its platform when the application object is built, so this has to be set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApplication(argc, argv);
    Application->Initialize();

    {
        TTimer bare(nullptr, 10);
        Report("bare timer", Measure(bare, ticks));
    }

    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    Application->CreateForm(Form1);
    Application->CreateForm(GameOver);
    Application->CreateForm(HelpView);
    Application->CreateForm(Alpha);
    Application->CreateForm(NoWords);
    Form1->NewGame();
    Form1->HideAllButtonsMouseUp(nullptr, TMouseButton::mbLeft, 0, 0, 0);
    Report("game clock", Measure(*Form1->Timer1, std::min(ticks, LevelOneTicks - 1)));

    // The player's own choice stays untouched: settings go to the temporary directory.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    // QSettings::setPath affects only settings objects made after it, so it has to come before
    // this call.
    SetSpeechOn(true);
    Synthesis warmUp;
    std::string fault;
    // Loads the engine now, so that its loading does not fall into the first speaking round. A
    // failure is printed and the run goes on.
    if (!SynthesizeMarkedText("вода́", false, warmUp, fault))
        std::printf("speech engine: %s\n", fault.c_str());
    std::vector<double> meanOff, meanOn, p99Off, p99On, maxOff, maxOn;
    const int speechTicks = std::min(ticks, LevelOneTicks - 1);
    for (int round = 0; round < 3; ++round) {
        // Off and on alternate within each round, so a slow change in the machine's load touches
        // both sides alike.
        for (const bool speaking : {false, true}) {
            // Speech stays switched on for both sides. The silent side swaps in a handler that
            // drops the word, which leaves the game's own work at a reveal in both figures.
            SetSpeechHandler(speaking ? std::function<void(const std::string&, SpeakingEnded)>()
                                       : [](const std::string&, const SpeakingEnded&) {});
            Form1->NewGame();
            Form1->HideAllButtonsMouseUp(nullptr, TMouseButton::mbLeft, 0, 0, 0);
            const std::vector<double> intervals = Intervals(Measure(*Form1->Timer1, speechTicks, [](int tick) {
                // Walks the eight left-column slots in turn: tick 50 picks slot 1, tick 350 slot
                // 7, tick 400 slot 0 again.
                if (tick % TicksBetweenReveals == 0)
                    Form1->PickSlot(tick / TicksBetweenReveals % 8);
            }));
            const double mean = std::accumulate(intervals.begin(), intervals.end(), 0.0) / intervals.size();
            (speaking ? meanOn : meanOff).push_back(mean);
            (speaking ? p99On : p99Off).push_back(Percentile(intervals, 0.99));
            (speaking ? maxOn : maxOff).push_back(*std::max_element(intervals.begin(), intervals.end()));
        }
    }
    SetSpeechHandler(nullptr);
    std::printf("game clock with a word revealed every %d ticks, speech on against speech off (%d ticks, 3 rounds):\n",
                TicksBetweenReveals, speechTicks);
    // Each side has one figure per round, so these are medians of three.
    ReportRatio("tick interval, mean", Median(meanOn), Median(meanOff), "ms");
    ReportRatio("tick interval, 99th percentile", Median(p99On), Median(p99Off), "ms");
    ReportRatio("tick interval, longest", Median(maxOn), Median(maxOff), "ms");
    // Called while qtApplication still exists, as it is destroyed when main returns.
    Application->DestroyForms();
    return 0;
}
