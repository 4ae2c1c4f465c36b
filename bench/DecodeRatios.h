#pragma once

// What the reply benchmarks share: the JSON library's own DOM parse as the reference, and
// the closing ratio lines.

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <cstdio>
#include <memory>
#include <string>

#include "RunRatios.h"

namespace decode_ratios {

// The library's DOM parse of the same text, with its parser kept between runs as its own
// users keep it: the floor any decode into the client's values starts from.
class DomReference {
public:
    explicit DomReference(const std::string& text) : mPadded(text) {}
    void run()
    {
        simdjson::dom::element root;
        auto error = mParser.parse(mPadded).get(root);
        benchmark::DoNotOptimize(error);
        benchmark::DoNotOptimize(root);
    }

private:
    simdjson::dom::parser mParser;
    simdjson::padded_string mPadded;
};

inline void domParse(benchmark::State& state, const std::string& text)
{
    DomReference dom(text);
    for (auto _ : state)
        dom.run();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The parse into values, the fill of an already parsed reply, and the whole road, each
// against the reference, from paired rounds (see run_ratios::pairedRatios).
inline void printRatios(const std::string& text, run_ratios::Step parse, run_ratios::Step fill, run_ratios::Step whole,
    size_t records)
{
    auto dom = std::make_shared<DomReference>(text);
    run_ratios::Step reference { "DOM parse (reference)", [dom] { dom->run(); } };
    auto paired = run_ratios::printPairedRatios(reference, { parse, fill, whole }, "DOM");
    if (double fillNs = paired[2].nanos; fillNs > 0 && records > 0)
        std::printf("fill: %.1f ns per record (%zu records)\n", fillNs / static_cast<double>(records), records);
}

}
