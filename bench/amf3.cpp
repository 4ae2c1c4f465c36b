/*
 * Measures how fast AMF3 payloads decode, with the inflate of the same bytes as the yardstick.
 * Builders make the payloads outside the timed loops, through Amf3Writer or byte by byte; decode,
 * decodeAndWalk and inflate hold those loops, and the small Amf3 functions bind a loop to a
 * payload. main runs the registered benchmarks first, because the reporter's ratio lines look up
 * the times that run recorded, and times some payloads again in paired rounds. The million-key
 * payloads are built once and kept, while the row tables are rebuilt on each call.
 */
#include <benchmark/benchmark.h>

#include "KeepHeap.h"
#include "RunRatios.h"
#include "WalkValue.h"

#include "runtime/utils/Amf3Writer.h"
#include "runtime/utils/ByteArray.h"

namespace {

// At most 8191, since typedTable writes the array header in two bytes. With 8192 the header is
// 16385, which comes out as 0x80 0x01 and reads back as an array of length 0.
constexpr int kRows = 3000;

// The moduli set how much repeats: 200 names and 50 icons over all rows, so later rows can refer
// back to texts already written. Row 203 has name "技能3", type 3, base 213.5, add 0, icon "icon_3"
// and tags ["a", 2]. The half in base keeps it from ever being a whole number, so it cannot be
// sent as an AMF3 integer.
runtime::Value row(int i)
{
    runtime::Value r = runtime::Value::newObject();
    r.set("id", runtime::Value(i));
    r.set("name", runtime::Value("技能" + std::to_string(i % 200)));
    r.set("type", runtime::Value(i % 5));
    r.set("base", runtime::Value(10.5 + i));
    r.set("add", runtime::Value(i % 7));
    r.set("icon", runtime::Value("icon_" + std::to_string(i % 50)));
    r.set("tags", runtime::Value::newArray({ runtime::Value("a"), runtime::Value(i % 3) }));
    return r;
}

// A data table as the game ships them: rows of untyped objects sharing traits and strings.
std::vector<uint8_t> dynamicTable()
{
    runtime::Value rows = runtime::Value::newArray();
    for (int i = 0; i < kRows; ++i)
        rows.push(row(i));
    runtime::utils::Amf3Writer w;
    w.writeValue(rows);
    return w.take();
}

// The same rows as typed objects with sealed members.
std::vector<uint8_t> typedTable()
{
    // Has to match the keys row() sets. AMF3 sends sealed names once, with the traits; rows that
    // refer back to those traits carry only values, in this order.
    const std::vector<std::string> sealed = { "id", "name", "type", "base", "add", "icon", "tags" };
    runtime::ValueArray rows;
    for (int i = 0; i < kRows; ++i)
        rows.push_back(row(i));
    // A dense array of typed rows; the rows share one writer for their traits and strings.
    std::vector<uint8_t> out = { 0x09 };
    // The low bit marks an inline array rather than a reference, the rest is the length. For 3000
    // rows the header is 6001, sent as 0xAE 0x71; the 0x01 after it is the empty text that ends
    // the (absent) named part.
    uint32_t header = (kRows << 1) | 1;
    out.push_back(static_cast<uint8_t>((header >> 7) | 0x80));
    out.push_back(static_cast<uint8_t>(header & 0x7F));
    out.push_back(0x01);
    // This writer does not know about the array header in front, which takes the first place in a
    // reader's object table. Text and traits references are counted in tables of their own, and
    // each row and tags list is a new object, so nothing here needs an object reference.
    runtime::utils::Amf3Writer body;
    for (const runtime::Value& r : rows)
        body.writeTypedObject("SkillRow", sealed, r.asObject(), false);
    out.insert(out.end(), body.bytes().begin(), body.bytes().end());
    return out;
}

// The decoded value is a temporary that dies at the end of its statement, so releasing it is part
// of the measured time. The position goes back to 0 each time because readObject moves it past the
// payload.
void decode(benchmark::State& state, const std::vector<uint8_t>& bytes)
{
    runtime::utils::ByteArray ba(bytes);
    for (auto _ : state) {
        ba.setPosition(0);
        benchmark::DoNotOptimize(ba.readObject());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kRows);
}

// The decode followed by a read of every value, as a consumer of the whole table does: the
// containers a decode leaves waiting are built here.
void decodeAndWalk(benchmark::State& state, const std::vector<uint8_t>& bytes)
{
    runtime::utils::ByteArray ba(bytes);
    for (auto _ : state) {
        ba.setPosition(0);
        benchmark::DoNotOptimize(walkValue(ba.readObject()));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kRows);
}

// The inflate of the same payload, as it arrives compressed: the floor a decode is measured
// against.
void inflate(benchmark::State& state, const std::vector<uint8_t>& bytes)
{
    runtime::utils::ByteArray packed(bytes);
    packed.compress();
    for (auto _ : state) {
        // A fresh copy for each iteration, since uncompress replaces the contents in place; the
        // copy is timed too.
        runtime::utils::ByteArray ba(packed.bytes());
        ba.uncompress();
        benchmark::DoNotOptimize(ba.length());
    }
    // Counts the inflated size, not the packed one, so the byte rate compares directly with that
    // of decode.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void Amf3DecodeDynamicTable(benchmark::State& state) { decode(state, dynamicTable()); }

void Amf3InflateDynamicTable(benchmark::State& state) { inflate(state, dynamicTable()); }

void Amf3DecodeAndWalkDynamicTable(benchmark::State& state) { decodeAndWalk(state, dynamicTable()); }

void Amf3DecodeTypedTable(benchmark::State& state) { decode(state, typedTable()); }

void Amf3DecodeAndWalkTypedTable(benchmark::State& state) { decodeAndWalk(state, typedTable()); }

void Amf3InflateTypedTable(benchmark::State& state) { inflate(state, typedTable()); }

constexpr int kKeys = 1'000'000;

// AMF3's variable-length integer: seven bits a byte, high bit meaning more follow, except that a
// fourth byte carries a full eight, hence the shifts 22, 15 and 8 in the last branch. The value
// must be below 2^29, or its top bits are lost. The dictionary's header, 2000001, takes three
// bytes: 0xFA 0x89 0x01.
void writeU29(std::vector<uint8_t>& out, uint32_t v)
{
    if (v < 0x80) {
        out.push_back(static_cast<uint8_t>(v));
    } else if (v < 0x4000) {
        out.push_back(static_cast<uint8_t>((v >> 7) | 0x80));
        out.push_back(static_cast<uint8_t>(v & 0x7F));
    } else if (v < 0x200000) {
        out.push_back(static_cast<uint8_t>((v >> 14) | 0x80));
        out.push_back(static_cast<uint8_t>(((v >> 7) & 0x7F) | 0x80));
        out.push_back(static_cast<uint8_t>(v & 0x7F));
    } else {
        out.push_back(static_cast<uint8_t>((v >> 22) | 0x80));
        out.push_back(static_cast<uint8_t>(((v >> 15) & 0x7F) | 0x80));
        out.push_back(static_cast<uint8_t>(((v >> 8) & 0x7F) | 0x80));
        out.push_back(static_cast<uint8_t>(v & 0xFF));
    }
}

// A dictionary of integer keys, as a server may send one in a single legal frame: each
// entry a key and a small value, about five bytes.
std::vector<uint8_t> largeDictionary()
{
    std::vector<uint8_t> out = { 0x11 };
    writeU29(out, (uint32_t(kKeys) << 1) | 1);
    out.push_back(0x00);
    for (int i = 0; i < kKeys; ++i) {
        // An integer marker and the key, then a bare true or false marker, which has no body.
        out.push_back(0x04);
        writeU29(out, static_cast<uint32_t>(i));
        out.push_back(i % 2 ? 0x03 : 0x02);
    }
    return out;
}

// Built on the first call and kept until exit, so repeated calls of a benchmark function do not
// pay for a million entries again.
const std::vector<uint8_t>& dictionaryPayload()
{
    static const std::vector<uint8_t> bytes = largeDictionary();
    return bytes;
}

// `kKeys` members named by new texts ("k0", "k1", ...), each a small value, after `head`;
// the empty text closes the run.
std::vector<uint8_t> stringKeyed(std::vector<uint8_t> out)
{
    for (int i = 0; i < kKeys; ++i) {
        std::string key = "k" + std::to_string(i);
        // Inline text: length doubled plus one, so "k0" starts with 5. A key must never be empty,
        // as that would end the run early.
        writeU29(out, (static_cast<uint32_t>(key.size()) << 1) | 1);
        out.insert(out.end(), key.begin(), key.end());
        out.push_back(i % 2 ? 0x03 : 0x02);
    }
    out.push_back(0x01);
    return out;
}

// An untyped object with 1M dynamic members: inline traits, no sealed names, no class name.
const std::vector<uint8_t>& objectPayload()
{
    // 0x0B in bits is 1011: inline object, inline traits, not externalizable, dynamic, with a
    // sealed count of 0 above them.
    static const std::vector<uint8_t> bytes = stringKeyed({ 0x0A, 0x0B, 0x01 });
    return bytes;
}

// An array of 1M named members and no dense part.
const std::vector<uint8_t>& namedArrayPayload()
{
    // The 0x01 is a dense length of 0, so the empty text that closes the names also ends the
    // array.
    static const std::vector<uint8_t> bytes = stringKeyed({ 0x09, 0x01 });
    return bytes;
}

void Amf3DecodeLargeMap(benchmark::State& state)
{
    decode(state, dictionaryPayload());
    // Has to follow decode, which sets the item count from kRows; the later call replaces it.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kKeys);
}

void Amf3DecodeAndWalkLargeMap(benchmark::State& state)
{
    decodeAndWalk(state, dictionaryPayload());
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kKeys);
}

void Amf3InflateLargeMap(benchmark::State& state) { inflate(state, dictionaryPayload()); }

void Amf3DecodeAndWalkLargeObject(benchmark::State& state)
{
    decodeAndWalk(state, objectPayload());
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kKeys);
}

void Amf3InflateLargeObject(benchmark::State& state) { inflate(state, objectPayload()); }

void Amf3DecodeAndWalkLargeNamedArray(benchmark::State& state)
{
    decodeAndWalk(state, namedArrayPayload());
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kKeys);
}

void Amf3InflateLargeNamedArray(benchmark::State& state) { inflate(state, namedArrayPayload()); }

void Amf3EncodeTable(benchmark::State& state)
{
    runtime::Value rows = runtime::Value::newArray();
    for (int i = 0; i < kRows; ++i)
        rows.push(row(i));
    for (auto _ : state) {
        // A new buffer each time, so that every pass encodes from empty.
        runtime::utils::ByteArray ba;
        ba.writeObject(rows);
        benchmark::DoNotOptimize(ba.length());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kRows);
}

// The untyped rows read in full against their inflate from paired rounds, which a shared
// machine's changing load moves far less than the separate runs above.
void pairedLines()
{
    // Shared pointers, because a Step's std::function is copied into the list of steps; the copies
    // then use one buffer instead of duplicating the payload.
    auto untyped = std::make_shared<runtime::utils::ByteArray>(dynamicTable());
    auto packed = std::make_shared<runtime::utils::ByteArray>(dynamicTable());
    packed->compress();
    run_ratios::Step reference { "inflate, untyped rows (reference)", [packed] {
                                    runtime::utils::ByteArray ba(packed->bytes());
                                    ba.uncompress();
                                    benchmark::DoNotOptimize(ba.length());
                                } };
    auto readAll = [](std::shared_ptr<runtime::utils::ByteArray> ba) {
        return [ba] {
            ba->setPosition(0);
            benchmark::DoNotOptimize(walkValue(ba->readObject()));
        };
    };
    run_ratios::printPairedRatios(reference, { { "untyped, every value read (goal 4)", readAll(untyped) } }, "inflate");
}

// A payload read in full against its own inflate, from paired rounds: one frame's worth of
// decode each run, so fewer rounds.
void pairedLargeLine(const char* referenceLabel, const char* label, const std::vector<uint8_t>& bytes)
{
    auto packed = std::make_shared<runtime::utils::ByteArray>(bytes);
    packed->compress();
    auto plain = std::make_shared<runtime::utils::ByteArray>(bytes);
    run_ratios::Step reference { referenceLabel, [packed] {
                                    runtime::utils::ByteArray ba(packed->bytes());
                                    ba.uncompress();
                                    benchmark::DoNotOptimize(ba.length());
                                } };
    run_ratios::Step readAll { label, [plain] {
                                  plain->setPosition(0);
                                  benchmark::DoNotOptimize(walkValue(plain->readObject()));
                              } };
    // 15 rounds instead of the default 41. A run longer than the 3 ms slice is done once per
    // slice.
    run_ratios::printPairedRatios(reference, { readAll }, "inflate", 15);
}

}

// The reporter keys its times by these function names and main repeats them as strings, so a
// renamed benchmark, or one given an argument suffix, silently loses its ratio line. The time unit
// has to stay the default nanoseconds, which the reporter's conversion to microseconds assumes.
BENCHMARK(Amf3DecodeDynamicTable);
BENCHMARK(Amf3DecodeAndWalkDynamicTable);
BENCHMARK(Amf3InflateDynamicTable);
BENCHMARK(Amf3DecodeTypedTable);
BENCHMARK(Amf3DecodeAndWalkTypedTable);
BENCHMARK(Amf3InflateTypedTable);
BENCHMARK(Amf3DecodeLargeMap);
BENCHMARK(Amf3DecodeAndWalkLargeMap);
BENCHMARK(Amf3InflateLargeMap);
BENCHMARK(Amf3DecodeAndWalkLargeObject);
BENCHMARK(Amf3InflateLargeObject);
BENCHMARK(Amf3DecodeAndWalkLargeNamedArray);
BENCHMARK(Amf3InflateLargeNamedArray);
BENCHMARK(Amf3EncodeTable);
int main(int argc, char** argv)
{
    keepHeap();
    benchmark::Initialize(&argc, argv);
    run_ratios::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("payload: %zu bytes (rows of untyped objects), %zu bytes (typed rows)\n", dynamicTable().size(),
        typedTable().size());
    // Inflate against itself, so the ratio is 1.00 and the line serves to show the absolute time.
    // A line is left out when a filter kept either of its benchmarks from running.
    reporter.line("inflate, untyped rows (reference)", "Amf3InflateDynamicTable", "Amf3InflateDynamicTable", "inflate");
    reporter.line("decode, untyped rows", "Amf3DecodeDynamicTable", "Amf3InflateDynamicTable", "inflate");
    reporter.line("decode, untyped, every value read (goal 4)", "Amf3DecodeAndWalkDynamicTable", "Amf3InflateDynamicTable", "inflate");
    reporter.line("inflate, typed rows (reference)", "Amf3InflateTypedTable", "Amf3InflateTypedTable", "inflate");
    reporter.line("decode, typed rows", "Amf3DecodeTypedTable", "Amf3InflateTypedTable", "inflate");
    reporter.line("decode, typed, every value read (goal 4)", "Amf3DecodeAndWalkTypedTable", "Amf3InflateTypedTable", "inflate");
    // Does not depend on the reporter, so the paired rounds run whatever the filter selected.
    pairedLines();
    std::printf("payload: %zu bytes (a dictionary of %d integer keys)\n", dictionaryPayload().size(), kKeys);
    reporter.line("inflate, 1M-key dictionary (reference)", "Amf3InflateLargeMap", "Amf3InflateLargeMap", "inflate");
    reporter.line("decode, 1M-key dictionary", "Amf3DecodeLargeMap", "Amf3InflateLargeMap", "inflate");
    reporter.line("1M-key dictionary, every value read (goal 4)", "Amf3DecodeAndWalkLargeMap", "Amf3InflateLargeMap", "inflate");
    pairedLargeLine("inflate, 1M-key dictionary (reference)", "1M-key dictionary, every value read (goal 4)", dictionaryPayload());
    std::printf("payload: %zu bytes (an object of %d text keys), %zu bytes (an array of as many named members)\n",
        objectPayload().size(), kKeys, namedArrayPayload().size());
    reporter.line("1M text keys, object read (goal 4)", "Amf3DecodeAndWalkLargeObject", "Amf3InflateLargeObject", "inflate");
    reporter.line("1M text keys, array read (goal 4)", "Amf3DecodeAndWalkLargeNamedArray", "Amf3InflateLargeNamedArray", "inflate");
    pairedLargeLine("inflate, 1M text keys (reference)", "1M text keys, object read (goal 4)", objectPayload());
    pairedLargeLine("inflate, 1M named members (reference)", "1M text keys, array read (goal 4)", namedArrayPayload());
    benchmark::Shutdown();
    return 0;
}
