#pragma once

// What the reply benchmarks share: the JSON library's own DOM parse as the reference, and
// the closing ratio lines.

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <cstdio>
#include <string>

#include "RunRatios.h"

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

// The reference, the parse into values, the fill of an already parsed reply, and the whole
// road, each against the reference.
inline void printRatios(const run_ratios::Reporter& r, const char* dom, const char* parse, const char* fill,
    const char* whole, size_t records)
{
    r.line("DOM parse (reference)", dom, dom, "DOM");
    r.line("parse into Value", parse, dom, "DOM");
    r.line("fill records (parsed)", fill, dom, "DOM");
    r.line("reply into filled records (goal 2.5)", whole, dom, "DOM");
    if (double fillNs = r.nanos(fill); fillNs > 0 && records > 0)
        std::printf("fill: %.1f ns per record (%zu records)\n", fillNs / static_cast<double>(records), records);
}

}
