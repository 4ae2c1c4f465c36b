// Time of the resource pack build (it runs in every build whose inputs changed, and in CI):
// the whole pack in memory from the fixture manifest, drawn by kind and with the region
// names (--labels, the look it had before kinds), and the ZIP writer alone. The
// closing line gives the drawn-by-kind pack's time and archive size as ratios to the labelled
// one's (goals: at most 1.5 each).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "PackBuilder.h"
#include "RunRatios.h"
#include "ZipWriter.h"

namespace {

size_t archiveBytes[2];

void wholePack(benchmark::State& state, bool labels)
{
    size_t bytes = 0;
    for (auto _ : state) {
        respack::BuildOptions options;
        options.labels = labels;
        respack::PackFiles files = respack::PackBuilder::build(LUMO_SOURCE_DIR "/fixtures/respack/manifest.json", options);
        bytes = 0;
        for (const auto& [path, data] : files)
            bytes += data.size();
        archiveBytes[labels] = files["app/vqResources.zip"].size();
        benchmark::DoNotOptimize(files);
    }
    state.counters["MB_out"] = static_cast<double>(bytes) / 1e6;
    state.counters["archive_MB"] = static_cast<double>(archiveBytes[labels]) / 1e6;
}

void BM_WholePack(benchmark::State& state) { wholePack(state, false); }
// The atlases draw on several threads: process CPU time counts them all.
BENCHMARK(BM_WholePack)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();

void BM_WholePackLabelled(benchmark::State& state) { wholePack(state, true); }
BENCHMARK(BM_WholePackLabelled)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();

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

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    run_ratios::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // In the benchmarks' unit, milliseconds.
    double theme = reporter.nanos("BM_WholePack/iterations:3/process_time");
    double labels = reporter.nanos("BM_WholePackLabelled/iterations:3/process_time");
    if (theme > 0 && labels > 0 && archiveBytes[1] > 0)
        std::printf("respack_pack: theme_ms=%.0f labels_ms=%.0f ratio=%.2f archive_bytes=%zu labelled_bytes=%zu size_ratio=%.2f (goals 1.5, 1.5)\n",
            theme, labels, theme / labels, archiveBytes[0], archiveBytes[1],
            static_cast<double>(archiveBytes[0]) / static_cast<double>(archiveBytes[1]));
    benchmark::Shutdown();
    return 0;
}
