#pragma once

// Keeps each benchmark's CPU time per iteration so a program can close with ratio lines. CPU
// time, not wall time: on a shared machine the wall clock also counts the time the process
// waited for a processor, which swamps the ratios.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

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
            std::printf("%-34s %9.1f us  %5.2f x %s\n", label, ns / 1e3, ns / ref, referenceLabel);
    }

private:
    std::map<std::string, double> mNanos;
};

}
