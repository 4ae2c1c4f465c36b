/*
 * Times the runtime's JSON parse and stringify on one generated text, with simdjson as the
 * yardstick. The parse benchmarks come in two kinds, parse alone and parse plus a visit to every
 * value, because a parser that defers work looks cheap until its result is read. The walks return
 * a count that goes to DoNotOptimize, so the reads cannot be dropped as dead code. main runs the
 * registered benchmarks, prints their ratios from the reporter, then measures parse plus walk
 * again side by side with the DOM reference.
 */
#include <benchmark/benchmark.h>

#include "DecodeRatios.h"
#include "KeepHeap.h"

#include <simdjson.h>

#include "runtime/JSON.h"

#include "WalkValue.h"

namespace {

// A reply shaped like the game protocol's: a list of records with texts, ints, floats,
// flags and small nested lists.
const std::string& sampleText()
{
    // Built on the first call and kept, so the benchmarks share the same bytes and their rates
    // compare directly.
    static const std::string text = [] {
        using runtime::Value;
        Value rows = Value::newArray();
        for (int i = 0; i < 2000; ++i) {
            Value row = Value::newObject();
            row.set("id", Value(100000 + i));
            row.set("name", Value("卡牌" + std::to_string(i) + " card"));
            row.set("level", Value(i % 90));
            // Multiples of one eighth are exact in binary and print short: i = 3 gives 0.375, i =
            // 16 gives 2, and i = 17 starts again at 0.
            row.set("rate", Value(0.125 * (i % 17)));
            row.set("owned", Value(i % 3 == 0));
            row.set("skills", Value::newArray({ Value(i), Value(i * 2), Value(i * 3) }));
            // The newline and the quotes must be escaped in the text, so parsing has to unescape
            // and stringifying has to escape.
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
    // The parsed Value is a temporary, so each iteration also pays for freeing it.
    for (auto _ : state)
        benchmark::DoNotOptimize(runtime::JSON::parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void JsonParseToValueAndWalk(benchmark::State& state)
{
    const std::string& text = sampleText();
    for (auto _ : state)
        benchmark::DoNotOptimize(walkValue(runtime::JSON::parse(text)));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void SimdjsonDomParse(benchmark::State& state) { decode_ratios::domParse(state, sampleText()); }

// Visits every value the way a decoder must: each key, text and number read once.
size_t walk(simdjson::ondemand::value value)
{
    using simdjson::ondemand::json_type;
    // One for the value itself, plus what it holds: [5,0] counts 1 for the array, 2 for the 5 and
    // 1 for the 0, 4 in all.
    size_t seen = 1;
    switch (value.type().value_unsafe()) {
    case json_type::object:
        // On-demand reading only moves forward, so the key is taken before the value is walked.
        // value_unsafe skips the error check, which limits this walk to well-formed text of the
        // expected shape.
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
        // Comparing with zero forces the digits to be converted; a non-zero number adds 1.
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

// Visits every value of a parsed DOM: each key, text and number read once.
size_t walkDom(simdjson::dom::element value)
{
    using simdjson::dom::element_type;
    size_t seen = 1;
    switch (value.type()) {
    case element_type::OBJECT:
        for (auto field : simdjson::dom::object(value)) {
            // The DOM parse has already unescaped the key, so only its length is read here, where
            // walk must still do the unescaping.
            seen += field.key.size();
            seen += walkDom(field.value);
        }
        break;
    case element_type::ARRAY:
        for (auto item : simdjson::dom::array(value))
            seen += walkDom(item);
        break;
    case element_type::STRING:
        seen += std::string_view(value).size();
        break;
    // The DOM tags integers and floats apart; all three are read as double so that they count as
    // they do in walk.
    case element_type::INT64:
    case element_type::UINT64:
    case element_type::DOUBLE:
        seen += static_cast<size_t>(double(value) != 0);
        break;
    case element_type::BOOL:
        seen += bool(value);
        break;
    default:
        break;
    }
    return seen;
}

// The DOM parse followed by a walk of every value: the reference a decode read in full is
// judged against.
class DomParseAndWalk {
public:
    // simdjson needs spare bytes after the text, hence the padded copy, made once here and not in
    // each run.
    explicit DomParseAndWalk(const std::string& text) : mPadded(text) {}
    void run()
    {
        // root points into the parser's own buffers and holds only until the next parse, so the
        // walk finishes within the same run.
        simdjson::dom::element root;
        auto error = mParser.parse(mPadded).get(root);
        benchmark::DoNotOptimize(error);
        benchmark::DoNotOptimize(walkDom(root));
    }

private:
    simdjson::dom::parser mParser;
    simdjson::padded_string mPadded;
};

void SimdjsonDomParseAndWalk(benchmark::State& state)
{
    DomParseAndWalk dom(sampleText());
    for (auto _ : state)
        dom.run();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sampleText().size()));
}

// The library's on-demand reader visiting every value of the same text.
void SimdjsonOnDemandWalk(benchmark::State& state)
{
    const std::string& text = sampleText();
    simdjson::padded_string padded(text);
    simdjson::ondemand::parser parser;
    for (auto _ : state) {
        // A document is consumed by one pass, so each iteration starts a new one over the same
        // padded text and parser.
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
        // The rate is taken over the bytes written, not over the sample's size.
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
        // Whitespace makes this output longer than the compact one, so compare times as well as
        // bytes per second.
        std::string out = runtime::JSON::stringify(value, 2);
        bytes += out.size();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

}

// Each benchmark is registered under its function's name, and main asks the reporter for those
// names as strings: rename both together.
BENCHMARK(SimdjsonDomParse);
BENCHMARK(SimdjsonOnDemandWalk);
BENCHMARK(SimdjsonDomParseAndWalk);
BENCHMARK(JsonParseToValue);
BENCHMARK(JsonParseToValueAndWalk);
BENCHMARK(JsonStringifyCompact);
BENCHMARK(JsonStringifyIndented);
int main(int argc, char** argv)
{
    keepHeap();
    benchmark::Initialize(&argc, argv);
    run_ratios::Reporter reporter;
    // Fills the reporter, so the ratio lines must come after it.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("sample: %zu bytes\n", sampleText().size());
    const char* dom = "SimdjsonDomParse";
    reporter.line("DOM parse (reference)", dom, dom, "DOM");
    reporter.line("on-demand full walk", "SimdjsonOnDemandWalk", dom, "DOM");
    reporter.line("parse into Value (goal 1.5)", "JsonParseToValue", dom, "DOM");
    reporter.line("parse into Value, every value read", "JsonParseToValueAndWalk", dom, "DOM");
    const char* domWalk = "SimdjsonDomParseAndWalk";
    reporter.line("DOM parse + walk (reference)", domWalk, domWalk, "DOM+walk");
    reporter.line("every value read (goal 2)", "JsonParseToValueAndWalk", domWalk, "DOM+walk");
    // The parser and its padded text cannot be copied, so the lambda holds them through a shared
    // pointer and can itself be copied.
    auto reference = std::make_shared<DomParseAndWalk>(sampleText());
    run_ratios::printPairedRatios({ "DOM parse + walk (reference)", [reference] { reference->run(); } },
        { { "every value read (goal 2)", [] { benchmark::DoNotOptimize(walkValue(runtime::JSON::parse(sampleText()))); } } },
        "DOM+walk");
    benchmark::Shutdown();
    return 0;
}
