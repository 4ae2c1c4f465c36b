#include <benchmark/benchmark.h>

#include "KeepHeap.h"

#include <simdjson.h>

#include "runtime/JSON.h"

namespace {

// A reply shaped like the game protocol's: a list of records with texts, ints, floats,
// flags and small nested lists.
const std::string& sampleText()
{
    static const std::string text = [] {
        using runtime::Value;
        Value rows = Value::newArray();
        for (int i = 0; i < 2000; ++i) {
            Value row = Value::newObject();
            row.set("id", Value(100000 + i));
            row.set("name", Value("卡牌" + std::to_string(i) + " card"));
            row.set("level", Value(i % 90));
            row.set("rate", Value(0.125 * (i % 17)));
            row.set("owned", Value(i % 3 == 0));
            row.set("skills", Value::newArray({ Value(i), Value(i * 2), Value(i * 3) }));
            row.set("desc", Value("line one\nline \"two\""));
            rows.push(row);
        }
        Value reply = Value::newObject();
        reply.set("code", Value(0));
        reply.set("data", rows);
        return runtime::JSON::stringify(reply);
    }();
    return text;
}

void JsonParseToValue(benchmark::State& state)
{
    const std::string& text = sampleText();
    for (auto _ : state)
        benchmark::DoNotOptimize(runtime::JSON::parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The library's own parse of the same text (same padded copy), for the ratio.
void SimdjsonParseOnly(benchmark::State& state)
{
    const std::string& text = sampleText();
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        auto error = parser.parse(text.data(), text.size(), true).get(root);
        benchmark::DoNotOptimize(error);
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void JsonStringifyCompact(benchmark::State& state)
{
    runtime::Value value = runtime::JSON::parse(sampleText());
    size_t bytes = 0;
    for (auto _ : state) {
        std::string out = runtime::JSON::stringify(value);
        bytes += out.size();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

void JsonStringifyIndented(benchmark::State& state)
{
    runtime::Value value = runtime::JSON::parse(sampleText());
    size_t bytes = 0;
    for (auto _ : state) {
        std::string out = runtime::JSON::stringify(value, 2);
        bytes += out.size();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

}

BENCHMARK(JsonParseToValue);
BENCHMARK(SimdjsonParseOnly);
BENCHMARK(JsonStringifyCompact);
BENCHMARK(JsonStringifyIndented);
int main(int argc, char** argv)
{
    keepHeap();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
