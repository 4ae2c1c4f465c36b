#pragma once

// What the reply benchmarks share: the JSON library's own DOM parse as the reference, a
// reporter that keeps each benchmark's time per iteration, and the closing ratio lines.

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <cstdio>
#include <map>
#include <string>

namespace decode_ratios {

// The library's DOM parse of the same text, with its parser kept between runs as its own
// users keep it: the floor any decode into the client's values starts from.
inline void domParse(benchmark::State& state, const std::string& text)
{
    simdjson::dom::parser parser;
    simdjson::padded_string padded(text);
    for (auto _ : state) {
        simdjson::dom::element root;
        auto error = parser.parse(padded).get(root);
        benchmark::DoNotOptimize(error);
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

class Reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.iterations > 0 && !run.error_occurred)
                mNanos[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    // Nanoseconds per iteration, or 0 when the benchmark did not run.
    double nanos(const std::string& name) const
    {
        auto it = mNanos.find(name);
        return it == mNanos.end() ? 0 : it->second;
    }

private:
    std::map<std::string, double> mNanos;
};

// The reference, the parse into values, the fill of an already parsed reply, and the whole
// road, each against the reference.
inline void printRatios(const Reporter& r, const char* dom, const char* parse, const char* fill, const char* whole,
    size_t records)
{
    double domNs = r.nanos(dom);
    if (domNs <= 0)
        return;
    auto line = [&](const char* label, const char* name) {
        double ns = r.nanos(name);
        if (ns > 0)
            std::printf("%-28s %9.1f us  %5.2f x DOM\n", label, ns / 1e3, ns / domNs);
    };
    std::printf("%-28s %9.1f us  %5.2f x DOM\n", "DOM parse (reference)", domNs / 1e3, 1.0);
    line("parse into Value", parse);
    line("fill records (parsed)", fill);
    line("reply into filled records", whole);
    if (double fillNs = r.nanos(fill); fillNs > 0 && records > 0)
        std::printf("fill: %.1f ns per record (%zu records)\n", fillNs / static_cast<double>(records), records);
    if (double wholeNs = r.nanos(whole); wholeNs > 0)
        std::printf("reply into records: %.2f x DOM (goal 2.5)\n", wholeNs / domNs);
}

}
