// Listener bookkeeping at scale: 4,000 owners adding and then removing a listener of one
// type, on the runtime's dispatcher and on the engine's; and an image switched between two
// textures after it has shown 6,000 others (a bitmap-font label's shared glyph image), which
// must cost the same as on a fresh image.
#include <benchmark/benchmark.h>

#include <vector>

#include "../tests/support/HeadlessEngine.h"

#include "engine/display/Image.h"
#include "engine/events/EventDispatcher.h"
#include "engine/textures/SubTexture.h"
#include "engine/textures/Texture.h"
#include "runtime/Listener.h"
#include "runtime/events/EventDispatcher.h"

namespace {

class Owner : public runtime::Object {
public:
    std::string className() const override { return "bench::Owner"; }
    void onEvent() { ++calls; }
    int calls = 0;
};

std::vector<runtime::Ref<Owner>> owners(int count)
{
    std::vector<runtime::Ref<Owner>> made;
    for (int i = 0; i < count; ++i)
        made.push_back(runtime::make<Owner>());
    return made;
}

template <class Dispatcher>
void addRemove(benchmark::State& state)
{
    auto all = owners(static_cast<int>(state.range(0)));
    auto dispatcher = runtime::make<Dispatcher>();
    for (auto _ : state) {
        for (auto& owner : all)
            dispatcher->addEventListener("change", runtime::listener(owner.get(), &Owner::onEvent));
        for (auto& owner : all)
            dispatcher->removeEventListener("change", runtime::listener(owner.get(), &Owner::onEvent));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}

void RuntimeDispatcherAddRemove(benchmark::State& state) { addRemove<runtime::events::EventDispatcher>(state); }
void EngineDispatcherAddRemove(benchmark::State& state) { addRemove<engine::events::EventDispatcher>(state); }

testing_support::HeadlessEngine& headless()
{
    static testing_support::HeadlessEngine engine(64, 64, true);
    return engine;
}

void ImageSwitchAfterManyTextures(benchmark::State& state)
{
    headless();
    auto atlas = engine::textures::Texture::fromColor(64, 64);
    std::vector<runtime::Ref<engine::textures::Texture>> glyphs;
    for (int i = 0; i < 6000; ++i)
        glyphs.push_back(runtime::make<engine::textures::SubTexture>(atlas, nullptr));
    auto image = runtime::make<engine::display::Image>(glyphs[0]);
    for (int64_t i = 0; i < state.range(0); ++i)
        image->setTexture(glyphs[static_cast<size_t>(i)]);
    for (auto _ : state) {
        for (int i = 0; i < 50; ++i)
            image->setTexture(glyphs[static_cast<size_t>(i % 2 + 1)]);
    }
    state.SetItemsProcessed(state.iterations() * 50);
}

}

BENCHMARK(RuntimeDispatcherAddRemove)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineDispatcherAddRemove)->Arg(4000)->Unit(benchmark::kMillisecond);
// 50 switches, as a 50-glyph label's rebuild, on a fresh image and after 6,000 textures.
BENCHMARK(ImageSwitchAfterManyTextures)->Arg(3)->Arg(6000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
