// Bitmap-font layout: a paragraph of the mini font laid out into a quad batch, with word
// wrap and alignment, with and without shrinking to fit. Layout records and the shared
// glyph image are reused, so the steady state allocates nothing.
#include <benchmark/benchmark.h>

#include <string>

#include "../tests/support/HeadlessEngine.h"

#include "engine/display/QuadBatch.h"
#include "engine/text/BitmapFont.h"

namespace {

engine::text::BitmapFont& miniFont()
{
    static runtime::Ref<engine::text::BitmapFont> font = [] {
        static testing_support::HeadlessEngine headless(64, 64, true);
        return runtime::make<engine::text::BitmapFont>();
    }();
    return *font;
}

const std::string kParagraph =
    "The quick brown fox jumps over the lazy dog. Pack my box with five dozen liquor jugs! "
    "How vexingly quick daft zebras jump; sphinx of black quartz, judge my vow. 0123456789 "
    "The five boxing wizards jump quickly. Jackdaws love my big sphinx of quartz. "
    "Crazy Fredrick bought many very exquisite opal jewels.";

void layout(benchmark::State& state, bool autoScale)
{
    auto& font = miniFont();
    engine::display::QuadBatch batch;
    for (auto _ : state) {
        batch.reset();
        font.fillQuadBatch(batch, 200, autoScale ? 40 : 200, kParagraph, 12, 0xFFFFFF, "center", "center", autoScale);
        benchmark::DoNotOptimize(batch.numQuads());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kParagraph.size()));
}

void BM_WrapAndAlign(benchmark::State& state)
{
    layout(state, false);
}
BENCHMARK(BM_WrapAndAlign);

void BM_ShrinkToFit(benchmark::State& state)
{
    layout(state, true);
}
BENCHMARK(BM_ShrinkToFit);

}

BENCHMARK_MAIN();
