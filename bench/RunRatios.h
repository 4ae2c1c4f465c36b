#pragma once

// Keeps each benchmark's CPU time per iteration so a program can close with ratio lines. CPU
// time, not wall time: on a shared machine the wall clock also counts the time the process
// waited for a processor, which swamps the ratios.
//
// A ratio divides two benchmarks timed at different moments, and on a shared machine the
// neighbours' load (caches, memory bandwidth) changes between them. A program that wants a
// steady ratio runs each benchmark in several short repetitions, interleaved at random with
// the others' (see steadyArgs), and divides the best repetitions: another process can only
// add to a repetition's time. The median's ratio is printed beside it, as a check.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace run_ratios {

// Adds the fastest repetition to the statistics a benchmark reports: BENCHMARK(X)->Apply(steady).
inline void steady(benchmark::internal::Benchmark* b)
{
    b->ComputeStatistics("min", [](const std::vector<double>& v) { return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end()); });
}

// The program's arguments behind the defaults of a steady run: short repetitions interleaved
// at random across the benchmarks, their statistics shown instead of each repetition. Flags
// given on the command line come later, so they win.
class SteadyArgs {
public:
    SteadyArgs(int argc, char** argv, int repetitions = 12, const char* minTime = "0.1")
    {
        mOwned = { "--benchmark_repetitions=" + std::to_string(repetitions), "--benchmark_min_time=" + std::string(minTime),
            "--benchmark_enable_random_interleaving=true", "--benchmark_display_aggregates_only=true" };
        mArgv.push_back(argv[0]);
        for (std::string& a : mOwned)
            mArgv.push_back(a.data());
        for (int i = 1; i < argc; ++i)
            mArgv.push_back(argv[i]);
        mArgc = static_cast<int>(mArgv.size());
        mArgv.push_back(nullptr);
    }
    int& argc() { return mArgc; }
    char** argv() { return mArgv.data(); }

private:
    std::vector<std::string> mOwned;
    std::vector<char*> mArgv;
    int mArgc = 0;
};

class Reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.iterations <= 0 || run.error_occurred)
                continue;
            const std::string name = run.run_name.str();
            const double ns = run.GetAdjustedCPUTime();
            if (run.run_type == Run::RT_Iteration) {
                // Each repetition, when they are shown: the best and the last until the
                // statistics come.
                auto [it, added] = mBest.emplace(name, ns);
                if (!added)
                    it->second = std::min(it->second, ns);
                mMedian[name] = ns;
            } else if (run.aggregate_name == "min") {
                mBest[name] = ns;
            } else if (run.aggregate_name == "median") {
                mMedian[name] = ns;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // CPU nanoseconds per iteration (the best repetition), or 0 when the benchmark did not run.
    double nanos(const std::string& name) const { return find(mBest, name); }
    // The same, of the median repetition.
    double medianNanos(const std::string& name) const { return find(mMedian, name); }

    // "<label>  <time> us  <ratio> x <reference label>  (median <ratio>)", when both ran.
    void line(const char* label, const std::string& name, const std::string& reference, const char* referenceLabel) const
    {
        double ns = nanos(name), ref = nanos(reference);
        if (ns <= 0 || ref <= 0)
            return;
        std::printf("%-36s %9.1f us  %5.2f x %s", label, ns / 1e3, ns / ref, referenceLabel);
        double medianNs = medianNanos(name), medianRef = medianNanos(reference);
        if (medianNs > 0 && medianRef > 0 && (medianNs != ns || medianRef != ref))
            std::printf("  (median %.2f x)", medianNs / medianRef);
        std::printf("\n");
    }

private:
    static double find(const std::map<std::string, double>& in, const std::string& name)
    {
        auto it = in.find(name);
        return it == in.end() ? 0 : it->second;
    }
    std::map<std::string, double> mBest;
    std::map<std::string, double> mMedian;
};

}
