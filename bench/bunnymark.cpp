// Headless sprite benchmark: N images from one atlas (or from several textures
// interleaved) move, turn and fade every frame. Prints the median frame time, the draw
// calls per frame and the heap allocations per frame in the steady state.
//
//   bench_bunnymark [--sprites N] [--frames F] [--textures K] [--finish] [--default-heap]
//
// --finish waits for the GPU inside each timed frame, so the figure compares with a loop that
// waits; --default-heap leaves the C library's heap thresholds as they are instead of keeping
// freed memory as the game does, to show what returning it to the kernel every frame costs.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "CountAllocations.h"
#include "../tests/support/HeadlessEngine.h"
#include "engine/core/Engine.h"
#include "engine/core/RenderSupport.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/textures/Texture.h"
#include "runtime/Listener.h"
#include "runtime/Log.h"
#include "runtime/MainLoop.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/gpu/GpuContext.h"
#include "runtime/system/Heap.h"

namespace {

using engine::display::Image;
using engine::textures::Texture;
using runtime::Ref;
using runtime::geom::Rectangle;

constexpr int kStageWidth = 640;
constexpr int kStageHeight = 960;
constexpr int kWarmUpFrames = 30;

struct Bunny {
    Ref<Image> image;
    double vx, vy, spin, phase;
};

struct Result {
    double medianMs;
    double drawCalls;
    double allocations;
    uint64_t maxAllocations;
};

// One texture per colour; with several textures the bunnies take them in turn, so
// neighbours in the tree never share a batch.
std::vector<Ref<Texture>> makeTextures(int count, bool atlas)
{
    std::vector<Ref<Texture>> textures;
    if (atlas) {
        auto bitmap = runtime::make<runtime::display::BitmapData>(64, 64, true, 0);
        const uint32_t colours[] = { 0xFFE0E0E0, 0xFFE08080, 0xFF80E080, 0xFF8080E0 };
        for (int i = 0; i < 4; ++i)
            bitmap->fillRect(Rectangle((i % 2) * 32 + 2, (i / 2) * 32 + 2, 26, 28), colours[i]);
        auto sheet = Texture::fromBitmapData(bitmap, false);
        for (int i = 0; i < 4; ++i) {
            Rectangle region((i % 2) * 32, (i / 2) * 32, 32, 32);
            textures.push_back(Texture::fromTexture(sheet, &region));
        }
        return textures;
    }
    for (int i = 0; i < count; ++i) {
        auto bitmap = runtime::make<runtime::display::BitmapData>(32, 32, true, 0xFF000000u | (0x404040u * (i + 1)));
        textures.push_back(Texture::fromBitmapData(bitmap, false));
    }
    return textures;
}

Result run(runtime::display::Stage& nativeStage, engine::core::Engine& engine, int sprites, int frames,
    const std::vector<Ref<Texture>>& textures, bool finish)
{
    auto& root = static_cast<engine::display::Sprite&>(*engine.root());
    root.removeChildren(0, -1, true);

    std::vector<Bunny> bunnies;
    bunnies.reserve(sprites);
    uint32_t seed = 12345;
    auto random = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / 16777216.0;
    };
    for (int i = 0; i < sprites; ++i) {
        auto image = runtime::make<Image>(textures[i % textures.size()]);
        image->setPivotX(16);
        image->setPivotY(16);
        image->setX(random() * kStageWidth);
        image->setY(random() * kStageHeight);
        root.addChild(image);
        bunnies.push_back({ image, random() * 8 - 4, random() * 8 - 4, random() * 0.2 - 0.1, random() * 6.28 });
    }

    auto step = runtime::Listener::fn([&bunnies] {
        for (Bunny& b : bunnies) {
            Image& image = *b.image;
            double x = image.x() + b.vx;
            double y = image.y() + b.vy;
            if (x < 0 || x > kStageWidth)
                b.vx = -b.vx;
            if (y < 0 || y > kStageHeight)
                b.vy = -b.vy;
            image.setX(x);
            image.setY(y);
            image.setRotation(image.rotation() + b.spin);
            b.phase += 0.05;
            // Kept below 1 so that every bunny stays tinted and the state never flips.
            image.setAlpha(0.6 + 0.35 * std::sin(b.phase));
        }
    });
    root.addEventListener("enterFrame", step);

    auto& loop = runtime::MainLoop::instance();
    loop.runFrames(kWarmUpFrames);

    std::vector<double> times;
    std::vector<uint64_t> allocations;
    uint64_t drawCalls = 0;
    for (int f = 0; f < frames; ++f) {
        const uint64_t before = allocationCount();
        const auto start = std::chrono::steady_clock::now();
        loop.runFrames(1);
        if (finish)
            engine.context()->finish();
        const auto end = std::chrono::steady_clock::now();
        allocations.push_back(allocationCount() - before);
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        drawCalls += engine.support()->drawCount();
    }
    root.removeEventListener("enterFrame", step);
    (void)nativeStage;

    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    uint64_t totalAllocations = 0;
    for (uint64_t a : allocations)
        totalAllocations += a;
    return { sorted[sorted.size() / 2], static_cast<double>(drawCalls) / frames,
        static_cast<double>(totalAllocations) / frames, *std::max_element(allocations.begin(), allocations.end()) };
}

int intOption(int argc, char** argv, const char* name, int fallback)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return std::max(1, std::atoi(argv[i + 1]));
    return fallback;
}

}

static bool flag(int argc, char** argv, const char* name)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return true;
    return false;
}

int main(int argc, char** argv)
{
    if (flag(argc, argv, "--help")) {
        std::printf("usage: %s [--sprites N] [--frames F] [--textures K] [--finish] [--default-heap]\n", argv[0]);
        return 0;
    }
    const bool finish = flag(argc, argv, "--finish");
    const bool defaultHeap = flag(argc, argv, "--default-heap");
    if (!defaultHeap)
        runtime::system::keepHeap();
    const int sprites = intOption(argc, argv, "--sprites", 2000);
    const int frames = intOption(argc, argv, "--frames", 120);
    const int textureCount = intOption(argc, argv, "--textures", 4);

    testing_support::HeadlessEngine headless(kStageWidth, kStageHeight, true);
    auto& nativeStage = headless.nativeStage;
    auto& engine = headless.engine;
    if (!engine->context()) {
        std::fprintf(stderr, "no GPU context: %s\n", engine->fatalError().c_str());
        return 1;
    }
    engine->start();

    struct Variant {
        const char* name;
        std::vector<Ref<Texture>> textures;
    } variants[] = {
        { "one atlas", makeTextures(4, true) },
        { "textures interleaved", makeTextures(textureCount, false) },
    };
    for (const Variant& variant : variants) {
        Result r = run(*nativeStage, *engine, sprites, frames, variant.textures, finish);
        std::printf("bunnymark (%s%s%s): %d sprites, %d frames: median %.3f ms/frame, %.1f draw calls/frame, "
                    "%.2f heap allocations/frame (max %llu)\n",
            variant.name, finish ? ", waiting for the GPU" : "", defaultHeap ? ", default heap" : "", sprites, frames, r.medianMs, r.drawCalls, r.allocations,
            static_cast<unsigned long long>(r.maxAllocations));
    }
    engine->dispose();
    return 0;
}
