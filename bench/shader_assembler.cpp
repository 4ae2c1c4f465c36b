#include <benchmark/benchmark.h>

#include <string>

#include "com/toolbox/utils/ShaderAssembler.h"
#include "runtime/utils/ByteArray.h"

using com::toolbox::utils::ShaderAssembler;

// The engine assembles its quad and image programs at start-up and after every lost
// context: one vertex and one fragment text per program, 73 programs.
static void AssembleBatchProgramSet(benchmark::State& state)
{
    ShaderAssembler vertex;
    ShaderAssembler fragment;
    const char* options[] = { "2d,repeat,nearest,mipnearest", "2d,clamp,dxt1,linear,mipnone", "2d,clamp,dxt5,linear,miplinear" };
    for (auto _ : state) {
        for (int program = 0; program < 73; ++program) {
            benchmark::DoNotOptimize(vertex.assemble("vertex", "m44 op, va0, vc1 \nmul v0, va1, vc0 \nmov v1, va2      \n"));
            std::string text = std::string("tex ft1,  v1, fs0 <") + options[program % 3] + "> \nmul  oc, ft1,  v0       \n";
            benchmark::DoNotOptimize(fragment.assemble("fragment", text));
        }
    }
}
BENCHMARK(AssembleBatchProgramSet)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
