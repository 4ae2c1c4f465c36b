#include "RenderFixture.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/QuadBatch.h"
#include "engine/events/Event.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "runtime/Listener.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/GpuStage.h"

using engine::display::Image;
using engine::display::Quad;
using engine::display::Sprite;
using runtime::make;
using runtime::Ref;

namespace {

int gPresents = 0;

// A small scene of each kind of drawn object; counts the frames the engine presents.
class IdleFrameTest : public render_test::RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        ASSERT_FALSE(runtime::display::GpuStage::presentHook);
        runtime::display::GpuStage::presentHook = [](runtime::display::GpuStage&, runtime::gpu::GpuContext& context) {
            ++gPresents;
            context.flush();
        };
        red = engine::textures::Texture::fromBitmapData(make<runtime::display::BitmapData>(4, 4, true, 0xFFFF0000), false);
        green = engine::textures::Texture::fromBitmapData(make<runtime::display::BitmapData>(4, 4, true, 0xFF00FF00), false);
        group = make<Sprite>();
        quad = make<Quad>(10, 10, 0x0000FF);
        image = make<Image>(red);
        image->setX(20);
        spare = make<Quad>(6, 6, 0xFFFF00);
        text = make<engine::text::TextField>(40, 12, "ab", engine::text::BitmapFont::MINI, 10, 0xFFFFFF);
        text->setY(40);
        group->addChild(quad);
        group->addChild(image);
        group->addChild(spare);
        root().addChild(group);
        root().addChild(text);
        engine->start();
    }

    void TearDown() override
    {
        runtime::display::GpuStage::presentHook = nullptr;
        RenderTest::TearDown();
    }

    // Presents over `frames` frames of the engine's own loop.
    int presentsOver(int frames)
    {
        const int before = gPresents;
        loop().runFrames(frames);
        return gPresents - before;
    }

    Ref<engine::textures::Texture> red, green;
    Ref<Sprite> group;
    Ref<Quad> quad, spare;
    Ref<Image> image;
    Ref<engine::text::TextField> text;
};

struct Change {
    const char* what;
    std::function<void()> apply;
};

}

TEST_F(IdleFrameTest, AStillStagePresentsNothingWhileTheFrameGoesOn)
{
    presentsOver(2);
    int enterFrames = 0;
    // Writing the values already there changes nothing.
    root().addEventListener(engine::events::Event::ENTER_FRAME, runtime::Listener::fn([&] {
        ++enterFrames;
        quad->setX(quad->x());
        quad->setAlpha(1);
        quad->setVisible(true);
        text->setText("ab");
        group->setChildIndex(spare.get(), 2);
    }));
    int delayed = 0;
    engine->juggler()->delayCall([&] { ++delayed; }, 0.01);
    EXPECT_EQ(presentsOver(30), 0);
    EXPECT_EQ(enterFrames, 30);
    EXPECT_EQ(delayed, 1);
}

TEST_F(IdleFrameTest, EachChangeForcesExactlyOneFrame)
{
    const std::vector<Change> changes = {
        { "x", [this] { quad->setX(3); } },
        { "y", [this] { quad->setY(3); } },
        { "rotation", [this] { image->setRotation(0.5); } },
        { "scale", [this] { group->setScaleX(1.5); } },
        { "pivot", [this] { image->setPivotY(2); } },
        { "skew", [this] { image->setSkewX(0.2); } },
        { "matrix", [this] { quad->setTransformationMatrix(runtime::geom::Matrix(1, 0, 0, 1, 5, 5)); } },
        { "alpha", [this] { group->setAlpha(0.5); } },
        { "visible", [this] { spare->setVisible(false); } },
        { "scrollVisible", [this] { spare->setScrollVisible(false); } },
        { "blend mode", [this] { image->setBlendMode("add"); } },
        { "colour", [this] { quad->setColor(0x00FF00); } },
        { "vertex alpha", [this] { quad->setVertexAlpha(1, 0.5); } },
        { "texture (a clip's next frame)", [this] { image->setTexture(green); } },
        { "smoothing", [this] { image->setSmoothing("none"); } },
        { "text", [this] { text->setText("cd"); } },
        { "child added", [this] { root().addChild(make<Quad>(2, 2)); } },
        { "child order", [this] { group->setChildIndex(spare.get(), 0); } },
        { "children swapped", [this] { group->swapChildrenAt(0, 1); } },
        { "child removed", [this] { spare->removeFromParent(); } },
        { "flattened", [this] { group->flatten(); } },
        { "stage colour", [this] { engine->stage()->setColor(0x102030); } },
        { "resize", [this] { nativeStage->setStageSize(kWidth + 8, kHeight); } },
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        presentsOver(3);
        ASSERT_EQ(presentsOver(3), 0);
        change.apply();
        EXPECT_EQ(presentsOver(4), 1);
    }
}

TEST_F(IdleFrameTest, ARunningTweenDrawsEachFrameUntilItEnds)
{
    presentsOver(2);
    auto tween = make<engine::animation::Tween>(quad, 0.1);
    tween->moveTo(30, 30);
    engine->juggler()->add(tween);
    EXPECT_GE(presentsOver(3), 3);
    presentsOver(60);
    EXPECT_TRUE(tween->isComplete());
    EXPECT_EQ(presentsOver(10), 0);
}

TEST_F(IdleFrameTest, ASkippedFrameLeavesTheSamePictureAsADrawnOne)
{
    presentsOver(1);
    image->setRotation(0.3);
    text->setText("xy");
    ASSERT_EQ(presentsOver(1), 1);
    auto read = [&] {
        auto bitmap = make<runtime::display::BitmapData>(kWidth, kHeight, true, 0);
        context().drawToBitmapData(*bitmap);
        return bitmap;
    };
    const auto drawn = read();
    ASSERT_EQ(presentsOver(3), 0);
    const auto skipped = read();
    // Drawn through, as a screenshot that asks for a frame is.
    const auto forced = renderAndRead();
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            ASSERT_EQ(skipped->getPixel32(x, y), drawn->getPixel32(x, y)) << x << "," << y;
            ASSERT_EQ(forced->getPixel32(x, y), drawn->getPixel32(x, y)) << x << "," << y;
        }
}

TEST_F(IdleFrameTest, AChangeOutsideTheTreeThatJoinsItLaterStillShows)
{
    presentsOver(2);
    auto loose = make<Quad>(4, 4, 0xFF0000);
    // An object outside any tree changing alone asks for no frame ...
    auto batch = make<engine::display::QuadBatch>();
    batch->addQuad(*loose);
    loose->setColor(0x00FF00);
    EXPECT_EQ(presentsOver(2), 0);
    // ... and shows once added.
    root().addChild(batch);
    EXPECT_EQ(presentsOver(3), 1);
}
