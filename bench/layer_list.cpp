// Headless benchmark of the layered scroll container: N rows, each a background quad, an icon
// image and a bitmap-font text in three layers, scrolled a few pixels every frame on a 640 x 960
// stage. It measures the frame time and the draw calls per frame with per-piece hiding (the
// layers unflattened) and with every layer flattened.
//
//   bench_layer_list [--rows N] [--frames F]
//
// The last line printed is
//   layer_list: rows=N ms/frame=A draws/frame=B flattened-ms/frame=C flattened-draws/frame=D

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "../tests/support/HeadlessEngine.h"
#include "engine/core/RenderSupport.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "lumo/ui/common/layerScrollController/LayerElementBase.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "runtime/display/BitmapData.h"
#include "toolkit/core/PropertyProxy.h"

namespace {

using lumo::ui::common::layerScrollController::LayerElementBase;
using lumo::ui::common::layerScrollController::LayerScrollContainer;
using runtime::make;
using runtime::Ref;

// Distance from one row's top to the next, so the 960-pixel stage spans exactly ten rows; at
// scroll position 7 it touches eleven, 0 to 10.
constexpr double kRowHeight = 96;

// One list row whose three pieces go to separate named layers instead of into one common child
// list. The names passed to addChildToLayer are the same strings getLayerNames reports, so a
// renamed layer has to change in both places.
class Row : public LayerElementBase {
public:
    Row(int i, const Ref<engine::textures::Texture>& icon)
    {
        // The quad is 92 high in a 96-pixel row, which leaves a 4-pixel strip uncovered before the
        // next row.
        addChildToLayer(make<engine::display::Quad>(600, kRowHeight - 4, 0x304878), "bg");
        auto image = make<engine::display::Image>(icon);
        image->setX(12);
        image->setY(16);
        addChildToLayer(image, "icon");
        auto text = make<engine::text::TextField>(400, 40, "Row " + std::to_string(i), engine::text::BitmapFont::MINI, 24,
            0xFFFFFF);
        text->setX(96);
        text->setY(28);
        addChildToLayer(text, "text");
        _renderHeight = kRowHeight;
    }
    const std::vector<std::string>& getLayerNames() override
    {
        // Static, so the returned reference stays valid after the call and the rows share one
        // vector.
        static const std::vector<std::string> names { "bg", "icon", "text" };
        return names;
    }
};

struct Figures {
    double medianMs;
    double draws;
};

// Scrolls the list one step per frame and returns the median frame time with the mean draw count.
// Each call starts again from position 0, so both passes in main visit the same positions.
Figures measure(engine::core::Engine& engine, LayerScrollContainer& list, int frames)
{
    auto& loop = runtime::MainLoop::instance();
    std::vector<double> times;
    double draws = 0;
    double position = 0;
    for (int f = 0; f < frames; ++f) {
        // The default 600 frames travel at most 4200 pixels, about 44 rows; a list too short for
        // that jumps back to the top and goes on.
        position += 7;
        if (position > list.maxVerticalScrollPosition())
            position = 0;
        // Set before the clock starts: the timed span holds the frame the change leads to, not the
        // setter call itself.
        list.setVerticalScrollPosition(position);
        const auto start = std::chrono::steady_clock::now();
        loop.runFrames(1);
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        draws += engine.support()->drawCount();
    }
    std::sort(times.begin(), times.end());
    // With 600 samples this takes index 300 of the sorted times, so a few stalled frames barely
    // move it, while draws are averaged over the frames.
    return { times[times.size() / 2], draws / frames };
}

}

int main(int argc, char** argv)
{
    int rows = 1000;
    int frames = 600;
    for (int i = 1; i < argc; ++i) {
        // A flag given last, with no value after it, fails this test and ends in the usage message
        // with exit code 2.
        if (!std::strcmp(argv[i], "--rows") && i + 1 < argc)
            rows = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--frames") && i + 1 < argc)
            frames = std::atoi(argv[++i]);
        else {
            std::printf("usage: %s [--rows N] [--frames F]\n", argv[0]);
            return 2;
        }
    }
    testing_support::HeadlessEngine host(640, 960, true);
    auto& engine = *host.engine;
    if (!engine.context()) {
        std::fprintf(stderr, "no GPU context: %s\n", engine.fatalError().c_str());
        return 1;
    }
    engine.start();
    auto bitmap = make<runtime::display::BitmapData>(64, 64, true, 0xFFF0A020);
    // One texture serves every row's icon.
    auto icon = engine::textures::Texture::fromBitmapData(bitmap, false);

    auto list = make<LayerScrollContainer>();
    list->setWidth(640);
    list->setHeight(960);
    list->scrollerProperties()->setProperty("horizontalScrollPolicy", runtime::Value("off"));
    engine.stage()->addChild(list);
    for (int i = 0; i < rows; ++i) {
        auto row = make<Row>(i, icon);
        row->setY(i * kRowHeight);
        list->addElement(row);
    }
    // Unmeasured frames let the work of the newly added rows settle before timing starts.
    runtime::MainLoop::instance().runFrames(30);
    Figures hiding = measure(engine, *list, frames);
    // Flattening comes second because the same list serves both passes and the first needs its
    // layers unflattened.
    list->flattenAllLayers();
    runtime::MainLoop::instance().runFrames(30);
    Figures flattened = measure(engine, *list, frames);
    std::printf("layer_list: rows=%d ms/frame=%.3f draws/frame=%.1f flattened-ms/frame=%.3f flattened-draws/frame=%.1f\n",
        rows, hiding.medianMs, hiding.draws, flattened.medianMs, flattened.draws);
    list->dispose();
    engine.dispose();
    return 0;
}
