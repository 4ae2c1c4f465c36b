#include "RenderFixture.h"

#include "AllocationCounter.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/textures/Texture.h"
#include "runtime/Listener.h"

using engine::display::Image;
using engine::display::Quad;
using engine::display::Sprite;
using runtime::geom::Rectangle;

namespace {

class FrameAllocationTest : public render_test::RenderTest {};

}

TEST_F(FrameAllocationTest, RenderedFramesWithoutInputAllocateNothing)
{
    if (!engine_test::countingAllocationsWorks())
        GTEST_SKIP() << "allocations are not counted in sanitizer builds";

    auto sheet = engine::textures::Texture::fromBitmapData(
        runtime::make<runtime::display::BitmapData>(32, 32, true, 0xFFFFFFFF), false);
    Rectangle left(0, 0, 16, 32), right(16, 0, 16, 32);
    auto regions = { engine::textures::Texture::fromTexture(sheet, &left),
        engine::textures::Texture::fromTexture(sheet, &right) };
    std::vector<runtime::Ref<Image>> images;
    for (int i = 0; i < 40; ++i) {
        auto image = runtime::make<Image>(*(regions.begin() + i % 2));
        image->setX(i);
        root().addChild(image);
        images.push_back(image);
    }
    auto tinted = runtime::make<Quad>(10, 10, 0xFF0000);
    tinted->setBlendMode("add");
    root().addChild(tinted);
    auto flat = runtime::make<Sprite>();
    flat->addChild(runtime::make<Quad>(5, 5, 0x00FF00));
    flat->flatten();
    root().addChild(flat);

    double phase = 0;
    root().addEventListener("enterFrame", runtime::Listener::fn([&] {
        phase += 0.1;
        for (auto& image : images) {
            image->setRotation(phase);
            image->setAlpha(0.5 + 0.25 * (phase - static_cast<int>(phase)));
        }
    }));
    engine->start();
    loop().runFrames(10);

    engine_test::startCountingAllocations();
    loop().runFrames(30);
    EXPECT_EQ(engine_test::stopCountingAllocations(), 0);
    EXPECT_EQ(support().drawCount(), 3);
}
