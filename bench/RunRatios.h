#pragma once

// Keeps each benchmark's CPU time per iteration so a program can close with ratio lines. CPU
// time, not wall time: on a shared machine the wall clock also counts the time the process
// waited for a processor, which swamps the ratios.
//
// A ratio of two benchmarks timed seconds apart is not steady on a shared machine: the
// neighbours' load (caches, memory bandwidth) changes in between and moves one time but not
// the other. Paired rounds (pairedRatios) time the reference and each step in turn, a few
// milliseconds each, many times over, and give the median of the ratios within a round.

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace run_ratios {

class Reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.iterations > 0 && !run.error_occurred)
                mNanos[run.benchmark_name()] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    // CPU nanoseconds per iteration, or 0 when the benchmark did not run.
    double nanos(const std::string& name) const
    {
        auto it = mNanos.find(name);
        return it == mNanos.end() ? 0 : it->second;
    }

    // "<label>  <time> us  <ratio> x <reference label>", when both ran.
    void line(const char* label, const std::string& name, const std::string& reference, const char* referenceLabel) const
    {
        double ns = nanos(name), ref = nanos(reference);
        if (ns > 0 && ref > 0)
            std::printf("%-36s %9.1f us  %5.2f x %s\n", label, ns / 1e3, ns / ref, referenceLabel);
    }

private:
    std::map<std::string, double> mNanos;
};

// This thread's CPU time in nanoseconds.
inline double threadNanos()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e9 + static_cast<double>(ts.tv_nsec);
}

// One thing timed: a label and one run of it.
struct Step {
    const char* label;
    std::function<void()> run;
};

// A step's time and ratio to the reference over the rounds: the median, and the middle half
// of the rounds' ratios.
struct Paired {
    double nanos = 0;
    double ratio = 0;
    double low = 0;
    double high = 0;
};

namespace detail {

inline double quantile(std::vector<double> v, double q)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    double at = q * static_cast<double>(v.size() - 1);
    size_t below = static_cast<size_t>(std::floor(at));
    size_t above = std::min(below + 1, v.size() - 1);
    return v[below] + (v[above] - v[below]) * (at - static_cast<double>(below));
}

// CPU nanoseconds per run over `runs` runs.
inline double timeRuns(const Step& step, size_t runs)
{
    double start = threadNanos();
    for (size_t i = 0; i < runs; ++i)
        step.run();
    return (threadNanos() - start) / static_cast<double>(runs);
}

// How many runs fill a slice of about `sliceNanos`, after a warm-up.
inline size_t runsPerSlice(const Step& step, double sliceNanos)
{
    step.run();
    size_t runs = 1;
    double total;
    while ((total = timeRuns(step, runs) * static_cast<double>(runs)) < sliceNanos / 4 && runs < (size_t(1) << 24))
        runs *= 2;
    return std::max<size_t>(1, static_cast<size_t>(sliceNanos / (total / static_cast<double>(runs))));
}

}

// Times the reference and then each step, a slice of about `sliceNanos` each, in `rounds`
// rounds (after one unrecorded), and gives each step's median time and its ratio to the
// reference's time of the same round, as the median over the rounds.
inline std::vector<Paired> pairedRatios(const Step& reference, const std::vector<Step>& steps, int rounds = 41,
    double sliceNanos = 3e6)
{
    const size_t referenceRuns = detail::runsPerSlice(reference, sliceNanos);
    std::vector<size_t> runs;
    for (const Step& step : steps)
        runs.push_back(detail::runsPerSlice(step, sliceNanos));
    std::vector<std::vector<double>> ratios(steps.size()), times(steps.size());
    for (int round = -1; round < rounds; ++round) {
        double ref = detail::timeRuns(reference, referenceRuns);
        for (size_t i = 0; i < steps.size(); ++i) {
            double ns = detail::timeRuns(steps[i], runs[i]);
            if (round >= 0 && ref > 0) {
                ratios[i].push_back(ns / ref);
                times[i].push_back(ns);
            }
        }
    }
    std::vector<Paired> out;
    for (size_t i = 0; i < steps.size(); ++i)
        out.push_back({ detail::quantile(times[i], 0.5), detail::quantile(ratios[i], 0.5), detail::quantile(ratios[i], 0.25),
            detail::quantile(ratios[i], 0.75) });
    return out;
}

// Prints "<label>  <time> us  <ratio> x <reference label>  (middle half <low>-<high>)" for
// the reference and each step, from paired rounds.
inline std::vector<Paired> printPairedRatios(const Step& reference, const std::vector<Step>& steps, const char* referenceLabel,
    int rounds = 41)
{
    std::vector<Step> all { reference };
    all.insert(all.end(), steps.begin(), steps.end());
    std::vector<Paired> paired = pairedRatios(reference, all, rounds);
    std::printf("ratios from %d paired rounds (median; middle half of the rounds in brackets):\n", rounds);
    for (size_t i = 0; i < all.size(); ++i)
        std::printf("%-36s %9.1f us  %5.2f x %s  (%.2f-%.2f)\n", all[i].label, paired[i].nanos / 1e3, paired[i].ratio,
            referenceLabel, paired[i].low, paired[i].high);
    return paired;
}

}
