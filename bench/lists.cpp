// Headless list benchmark: a List of N default renderers (a bitmap-font label and an icon
// from one atlas) on a 640 x 960 stage, thrown again and again through the scripted touch
// source, a new throw at each "scrollComplete". After a warm-up in which every renderer
// exists it measures the frame time and the heap allocations per frame, and the frame time
// of the floor: the same rows on a page without a list, moved by a plain loop that sets each
// one's y from a scroll position every frame (so, like the list's, every frame is drawn).
//
//   bench_lists [--rows N] [--frames F]
//
// The last line printed is
//   lists: rows=N ms/frame=A loop-ms/frame=B ratio=R allocations/frame=C

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "CountAllocations.h"
#include "../tests/support/HeadlessEngine.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/events/TouchPhase.h"
#include "engine/events/TouchProcessor.h"
#include "engine/text/BitmapFont.h"
#include "engine/textures/Texture.h"
#include "runtime/display/BitmapData.h"
#include "runtime/system/Heap.h"
#include "toolkit/controls/List.h"
#include "toolkit/controls/renderers/DefaultListItemRenderer.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/core/ToolkitEventType.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/text/BitmapFontTextFormat.h"

namespace {

using engine::events::TouchPhase;
using runtime::make;
using runtime::Ref;
using runtime::Value;
using toolkit::controls::List;
using toolkit::controls::renderers::DefaultListItemRenderer;
using toolkit::controls::renderers::IListItemRenderer;

constexpr int kStageWidth = 640;
constexpr int kStageHeight = 960;
constexpr double kRowHeight = 48;
constexpr int kWarmUpFrames = 240;

struct Figures {
    double medianMs;
    double allocations;
    // In frames that processed no touch: the list coasting, snapping back or at rest.
    double quietAllocations = 0;
    int quietFrames = 0;
};

Ref<DefaultListItemRenderer> makeRenderer(const Ref<engine::text::BitmapFont>& font)
{
    auto renderer = make<DefaultListItemRenderer>();
    renderer->setDefaultSkin(make<engine::display::Quad>(10, kRowHeight, 0x304878));
    renderer->setHorizontalAlign("left");
    renderer->setPaddingLeft(12);
    renderer->setGap(10);
    auto format = make<toolkit::text::BitmapFontTextFormat>(Value(font), 24, 0xFFFFFF);
    renderer->defaultLabelProperties()->setProperty("textFormat", Value(format));
    return renderer;
}

Ref<engine::textures::Texture> iconFromAtlas()
{
    auto bitmap = make<runtime::display::BitmapData>(64, 64, true, 0);
    bitmap->fillRect(runtime::geom::Rectangle(2, 2, 28, 28), 0xFFF0A020);
    bitmap->fillRect(runtime::geom::Rectangle(34, 2, 28, 28), 0xFF40C040);
    auto atlas = engine::textures::Texture::fromBitmapData(bitmap, false);
    runtime::geom::Rectangle region(0, 0, 32, 32);
    return engine::textures::Texture::fromTexture(atlas, &region);
}

Value rowItems(int rows, const Ref<engine::textures::Texture>& icon)
{
    Value array = Value::newArray();
    for (int i = 0; i < rows; ++i) {
        Value item = Value::newObject();
        item.set("label", "Item " + std::to_string(i));
        item.set("iconSource", Value(icon));
        array.push(item);
    }
    return array;
}

Figures measure(int frames, const std::function<bool()>& touchedThisFrame = {})
{
    auto& loop = runtime::MainLoop::instance();
    std::vector<double> times;
    times.reserve(static_cast<size_t>(frames));
    uint64_t allocations = 0;
    uint64_t quietAllocations = 0;
    int quietFrames = 0;
    for (int f = 0; f < frames; ++f) {
        const bool touched = touchedThisFrame && touchedThisFrame();
        const uint64_t before = allocationCount();
        const auto start = std::chrono::steady_clock::now();
        loop.runFrames(1);
        const auto end = std::chrono::steady_clock::now();
        const uint64_t made = allocationCount() - before;
        allocations += made;
        if (!touched) {
            quietAllocations += made;
            ++quietFrames;
        }
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    return { times[times.size() / 2], static_cast<double>(allocations) / frames,
        quietFrames ? static_cast<double>(quietAllocations) / quietFrames : 0, quietFrames };
}

// Throws the list up and down: a quick swipe over a few frames, a new one at each
// "scrollComplete" and whenever a throw has been running long.
class Thrower {
public:
    explicit Thrower(engine::core::Engine& engine) : mEngine(engine) {}

    void scrollComplete() { mIdle = true; }
    // Whether a touch waits to be processed in the coming frame.
    bool touchPending() const { return mPending; }

    void frame()
    {
        mPending = false;
        auto& touches = *mEngine.touchProcessor();
        if (mStep > 0) {
            const double y = mFromY + (mToY - mFromY) * mStep / kSwipeFrames;
            touches.enqueue(0, mStep < kSwipeFrames ? TouchPhase::MOVED : TouchPhase::ENDED, 321 + mStep, y);
            mPending = true;
            mStep = mStep < kSwipeFrames ? mStep + 1 : 0;
            return;
        }
        if (!mIdle && ++mWaited < 600)
            return;
        mIdle = false;
        mWaited = 0;
        mDown = !mDown;
        mFromY = mDown ? 800 : 200;
        mToY = mDown ? 200 : 800;
        touches.enqueue(0, TouchPhase::BEGAN, 320, mFromY);
        mPending = true;
        mStep = 1;
    }

private:
    static constexpr int kSwipeFrames = 6;
    engine::core::Engine& mEngine;
    int mStep = 0;
    int mWaited = 0;
    bool mIdle = true;
    bool mDown = false;
    bool mPending = false;
    double mFromY = 0;
    double mToY = 0;
};

int intOption(int argc, char** argv, const char* name, int fallback)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return std::max(1, std::atoi(argv[i + 1]));
    return fallback;
}

}

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("usage: %s [--rows N] [--frames F]\n", argv[0]);
            return 0;
        }
    }
    runtime::system::keepHeap();
    const int rows = intOption(argc, argv, "--rows", 10000);
    const int frames = intOption(argc, argv, "--frames", 600);

    testing_support::HeadlessEngine headless(kStageWidth, kStageHeight, true);
    auto& engine = headless.engine;
    if (!engine->context()) {
        std::fprintf(stderr, "no GPU context: %s\n", engine->fatalError().c_str());
        return 1;
    }
    engine->start();
    auto& root = static_cast<engine::display::Sprite&>(*engine->root());
    auto font = make<engine::text::BitmapFont>();
    auto icon = iconFromAtlas();
    Value items = rowItems(rows, icon);

    // The scrolling list.
    auto list = make<List>();
    list->setItemRendererFactory(std::make_shared<const std::function<Ref<IListItemRenderer>()>>(
        [font] { return Ref<IListItemRenderer>(makeRenderer(font)); }));
    list->setDataProvider(make<toolkit::data::ListCollection>(items));
    list->setSize(kStageWidth, kStageHeight);
    root.addChild(list);
    Thrower thrower(*engine);
    list->addEventListener(toolkit::core::ToolkitEventType::SCROLL_COMPLETE,
        runtime::Listener::fn([&thrower] { thrower.scrollComplete(); }));
    auto step = runtime::Listener::fn([&thrower] { thrower.frame(); });
    root.addEventListener("enterFrame", step);
    auto& loop = runtime::MainLoop::instance();
    loop.runFrames(kWarmUpFrames);
    const size_t renderers = list->viewPort()->activeRenderers().size();
    const Figures scrolling = measure(frames, [&thrower] { return thrower.touchPending(); });
    root.removeEventListener("enterFrame", step);
    root.removeChild(list.get(), true);

    // The same rows without a list, scrolled by a plain loop.
    auto page = make<engine::display::Sprite>();
    std::vector<Ref<DefaultListItemRenderer>> staticRows;
    for (size_t i = 0; i < renderers; ++i) {
        auto renderer = makeRenderer(font);
        renderer->setOwner(list.get());
        renderer->setData(items[i]);
        renderer->setSize(kStageWidth, kRowHeight);
        renderer->setY(static_cast<double>(i) * kRowHeight);
        page->addChild(renderer);
        staticRows.push_back(renderer);
    }
    root.addChild(page);
    double scrolled = 0;
    auto scroll = runtime::Listener::fn([&staticRows, &scrolled] {
        // Down a row and a half and back, a step a frame.
        scrolled = scrolled >= 3 * kRowHeight ? 0 : scrolled + 7;
        const double offset = scrolled > 1.5 * kRowHeight ? 3 * kRowHeight - scrolled : scrolled;
        for (size_t i = 0; i < staticRows.size(); ++i)
            staticRows[i]->setY(static_cast<double>(i) * kRowHeight - offset);
    });
    root.addEventListener("enterFrame", scroll);
    loop.runFrames(kWarmUpFrames / 4);
    const Figures plain = measure(frames);
    root.removeEventListener("enterFrame", scroll);
    for (auto& renderer : staticRows)
        renderer->setOwner(nullptr);

    std::printf("list of %d rows, %zu renderers, %d frames: median %.3f ms/frame (the rows moved by a plain loop %.3f), "
                "%.2f heap allocations/frame (the plain loop %.2f; %.2f in the %d frames without touch input)\n",
        rows, renderers, frames, scrolling.medianMs, plain.medianMs, scrolling.allocations, plain.allocations,
        scrolling.quietAllocations, scrolling.quietFrames);
    std::printf("lists: rows=%d ms/frame=%.3f loop-ms/frame=%.3f ratio=%.2f allocations/frame=%.2f\n", rows,
        scrolling.medianMs, plain.medianMs, scrolling.medianMs / plain.medianMs, scrolling.allocations);
    engine->dispose();
    return 0;
}
