#include <benchmark/benchmark.h>

#include "DecodeRatios.h"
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

// Reads every value, as a consumer of the whole reply does.
size_t walk(const runtime::Value& v)
{
    using runtime::Value;
    size_t seen = 1;
    switch (v.type()) {
    case Value::Type::Array:
        for (const Value& item : v.asArray())
            seen += walk(item);
        break;
    case Value::Type::Object:
        for (const auto& [key, member] : v.asObject().entries())
            seen += key.size() + walk(member);
        break;
    case Value::Type::String:
        seen += v.asString().size();
        break;
    default:
        seen += static_cast<size_t>(v.toNumber() != 0);
    }
    return seen;
}

void JsonParseToValueAndWalk(benchmark::State& state)
{
    const std::string& text = sampleText();
    for (auto _ : state)
        benchmark::DoNotOptimize(walk(runtime::JSON::parse(text)));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void SimdjsonDomParse(benchmark::State& state) { decode_ratios::domParse(state, sampleText()); }

// Visits every value the way a decoder must: each key, text and number read once.
size_t walk(simdjson::ondemand::value value)
{
    using simdjson::ondemand::json_type;
    size_t seen = 1;
    switch (value.type().value_unsafe()) {
    case json_type::object:
        for (auto field : value.get_object().value_unsafe()) {
            seen += field.unescaped_key().value_unsafe().size();
            seen += walk(field.value().value_unsafe());
        }
        break;
    case json_type::array:
        for (auto item : value.get_array().value_unsafe())
            seen += walk(item.value_unsafe());
        break;
    case json_type::string:
        seen += value.get_string().value_unsafe().size();
        break;
    case json_type::number:
        seen += static_cast<size_t>(value.get_double().value_unsafe() != 0);
        break;
    case json_type::boolean:
        seen += value.get_bool().value_unsafe();
        break;
    case json_type::null:
    default:
        break;
    }
    return seen;
}

// The library's on-demand reader visiting every value of the same text.
void SimdjsonOnDemandWalk(benchmark::State& state)
{
    const std::string& text = sampleText();
    simdjson::padded_string padded(text);
    simdjson::ondemand::parser parser;
    for (auto _ : state) {
        simdjson::ondemand::document doc = parser.iterate(padded);
        benchmark::DoNotOptimize(walk(doc.get_value().value_unsafe()));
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

BENCHMARK(SimdjsonDomParse);
BENCHMARK(SimdjsonOnDemandWalk);
BENCHMARK(JsonParseToValue);
BENCHMARK(JsonParseToValueAndWalk);
BENCHMARK(JsonStringifyCompact);
BENCHMARK(JsonStringifyIndented);
int main(int argc, char** argv)
{
    keepHeap();
    benchmark::Initialize(&argc, argv);
    run_ratios::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("sample: %zu bytes\n", sampleText().size());
    const char* dom = "SimdjsonDomParse";
    reporter.line("DOM parse (reference)", dom, dom, "DOM");
    reporter.line("on-demand full walk", "SimdjsonOnDemandWalk", dom, "DOM");
    reporter.line("parse into Value (goal 1.5)", "JsonParseToValue", dom, "DOM");
    reporter.line("parse into Value, every value read", "JsonParseToValueAndWalk", dom, "DOM");
    benchmark::Shutdown();
    return 0;
}
