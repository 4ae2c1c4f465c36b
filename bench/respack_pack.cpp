// Time of the resource pack build (it runs in every build whose inputs changed, and in CI):
// the whole pack in memory from the fixture manifest, and the ZIP writer alone.
#include <benchmark/benchmark.h>

#include "PackBuilder.h"
#include "ZipWriter.h"

namespace {

void BM_WholePack(benchmark::State& state)
{
    size_t bytes = 0;
    for (auto _ : state) {
        respack::PackFiles files = respack::PackBuilder::build(LUMO_SOURCE_DIR "/fixtures/respack/manifest.json");
        bytes = 0;
        for (const auto& [path, data] : files)
            bytes += data.size();
        benchmark::DoNotOptimize(files);
    }
    state.counters["MB_out"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_WholePack)->Unit(benchmark::kMillisecond)->Iterations(3);

// 64 atlas-like files of 256 KiB (flat colour runs with some detail) deflated and written.
void BM_ZipWriter(benchmark::State& state)
{
    std::vector<std::vector<uint8_t>> data;
    for (int f = 0; f < 64; ++f) {
        std::vector<uint8_t> d(256 * 1024);
        for (size_t i = 0; i < d.size(); ++i)
            d[i] = static_cast<uint8_t>((i / 4096 + f) * 37 + ((i % 97) == 0 ? i : 0));
        data.push_back(std::move(d));
    }
    for (auto _ : state) {
        respack::ZipWriter zip;
        for (size_t f = 0; f < data.size(); ++f)
            zip.add("vqResources/file_" + std::to_string(f) + ".ctf", data[f]);
        benchmark::DoNotOptimize(zip.finish());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 64 * 256 * 1024);
}
BENCHMARK(BM_ZipWriter)->Unit(benchmark::kMillisecond);

}

BENCHMARK_MAIN();
