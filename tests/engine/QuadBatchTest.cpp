#include "RenderFixture.h"

#include <limits>

#include "engine/display/BlendMode.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/QuadBatch.h"
#include "engine/textures/Texture.h"
#include "runtime/Errors.h"
#include "runtime/display/BitmapData.h"

using engine::display::Image;
using engine::display::Quad;
using engine::display::QuadBatch;
using engine::display::Sprite;
using engine::textures::Texture;
using runtime::Ref;
using runtime::geom::Rectangle;

namespace {

class QuadBatchTest : public render_test::RenderTest {
public:
    void SetUp() override
    {
        RenderTest::SetUp();
        atlas = Texture::fromBitmapData(runtime::make<runtime::display::BitmapData>(64, 64, true, 0xFFFFFFFF), false);
        Rectangle left(0, 0, 32, 32), right(32, 0, 32, 32);
        regionA = Texture::fromTexture(atlas, &left);
        regionB = Texture::fromTexture(atlas, &right);
        other = Texture::fromBitmapData(runtime::make<runtime::display::BitmapData>(8, 8, true, 0xFF00FF00), false);
    }

    Ref<Image> addImage(const Ref<Texture>& texture)
    {
        auto image = runtime::make<Image>(texture);
        root().addChild(image);
        return image;
    }
    Ref<Quad> addQuad(uint32_t color = 0xFFFFFF)
    {
        auto quad = runtime::make<Quad>(4, 4, color);
        root().addChild(quad);
        return quad;
    }

    Ref<Texture> atlas, regionA, regionB, other;
};

}

TEST_F(QuadBatchTest, DrawCallsFollowTheStateRule)
{
    struct Step {
        const char* what;
        std::function<void(QuadBatchTest&)> add;
        int drawCalls;
    };
    // Each row adds to the tree of the rows before it; the count is for the whole tree.
    std::vector<Step> steps = {
        { "one image", [](QuadBatchTest& t) { t.addImage(t.regionA); }, 1 },
        { "same atlas, other region", [](QuadBatchTest& t) { t.addImage(t.regionB); }, 1 },
        { "another texture", [](QuadBatchTest& t) { t.addImage(t.other); }, 2 },
        { "untextured quad after image", [](QuadBatchTest& t) { t.addQuad(); }, 3 },
        { "untextured quad, same blend", [](QuadBatchTest& t) { t.addQuad(0xFF0000); }, 3 },
        { "untextured quad, add blend", [](QuadBatchTest& t) { t.addQuad()->setBlendMode("add"); }, 4 },
        { "image after quad", [](QuadBatchTest& t) { t.addImage(t.other); }, 5 },
        { "other smoothing", [](QuadBatchTest& t) { t.addImage(t.other)->setSmoothing("none"); }, 6 },
        { "tinted image", [](QuadBatchTest& t) { t.addImage(t.other)->setColor(0x808080); }, 7 },
        { "half alpha image", [](QuadBatchTest& t) { t.addImage(t.other)->setAlpha(0.5); }, 7 },
        { "invisible image", [](QuadBatchTest& t) { t.addImage(t.regionA)->setVisible(false); }, 7 },
    };
    for (const Step& step : steps) {
        step.add(*this);
        EXPECT_EQ(drawStage(), step.drawCalls) << step.what;
        EXPECT_EQ(support().drawCount(), step.drawCalls) << step.what;
    }
}

TEST_F(QuadBatchTest, RepeatFlagSplitsBatches)
{
    auto first = addImage(other);
    auto second = addImage(other);
    EXPECT_EQ(drawStage(), 1);
    auto repeating = Texture::fromTexture(other);
    second->setTexture(repeating);
    repeating->setRepeat(true);
    EXPECT_EQ(drawStage(), 2);
}

TEST_F(QuadBatchTest, BatchesHoldAtMost8192Quads)
{
    for (int i = 0; i < 8192; ++i)
        addImage(regionA);
    EXPECT_EQ(drawStage(), 1);
    addImage(regionA);
    EXPECT_EQ(drawStage(), 2);
    EXPECT_GE(support().numQuadBatches(), 3);

    // The pool is reused: the next frame starts at the first batch again.
    EXPECT_EQ(drawStage(), 2);
    EXPECT_EQ(support().currentQuadBatchID(), 2);
}

TEST_F(QuadBatchTest, AddedBatchThatWouldPassTheLimitStartsANewOne)
{
    QuadBatch batch;
    Quad quad(2, 2);
    for (int i = 0; i < 8185; ++i)
        batch.addQuad(quad);
    EXPECT_FALSE(batch.isStateChange(false, 1, nullptr, {}, "auto", 7));
    EXPECT_TRUE(batch.isStateChange(false, 1, nullptr, {}, "auto", 10));

    QuadBatch empty;
    EXPECT_FALSE(empty.isStateChange(true, 0.5, other.get(), "none", "add", 100000));
}

TEST_F(QuadBatchTest, CapacityGrowsGeometrically)
{
    QuadBatch batch;
    EXPECT_EQ(batch.capacity(), 0);
    batch.expand();
    EXPECT_EQ(batch.capacity(), 16);
    batch.expand(10);
    EXPECT_EQ(batch.capacity(), 16);
    Quad quad(1, 1);
    for (int i = 0; i < 17; ++i)
        batch.addQuad(quad);
    EXPECT_EQ(batch.capacity(), 32);
    EXPECT_EQ(batch.numQuads(), 17);
    batch.reset();
    EXPECT_EQ(batch.capacity(), 32);
    EXPECT_EQ(batch.numQuads(), 0);
}

TEST_F(QuadBatchTest, BoundsOfBatches)
{
    QuadBatch empty;
    Rectangle bounds = empty.getBounds(&empty);
    EXPECT_EQ(bounds.x, std::numeric_limits<double>::max());
    EXPECT_EQ(bounds.width, -std::numeric_limits<double>::infinity());

    QuadBatch batch;
    Quad quad(10, 5);
    quad.setX(3);
    batch.addQuad(quad);
    batch.setX(100);
    bounds = batch.getBounds(&batch);
    EXPECT_DOUBLE_EQ(bounds.x, 3);
    EXPECT_DOUBLE_EQ(bounds.width, 10);
}

TEST_F(QuadBatchTest, ProgramNamesEncodeTheSamplerState)
{
    struct Case {
        bool tinted, mipMap, repeat;
        const char* format;
        const char* smoothing;
        const char* name;
    } table[] = {
        { false, false, false, "bgra", "bilinear", "QB_i.0" },
        { true, true, false, "bgra", "bilinear", "QB_i.3" },
        { false, false, true, "compressed", "none", "QB_i.2c" },
        { true, true, true, "compressedAlpha", "trilinear", "QB_i.57" },
    };
    for (const Case& c : table)
        EXPECT_EQ(QuadBatch::getImageProgramName(c.tinted, c.mipMap, c.repeat, c.format, c.smoothing), c.name);

    // All 73 programs are registered once a batch has grown.
    QuadBatch batch;
    batch.expand();
    EXPECT_TRUE(engine->hasProgram("QB_q"));
    int registered = 0;
    for (int bits = 0; bits < 128; ++bits)
        if ((bits & 24) != 24 && (bits & 96) != 96) {
            char name[16];
            std::snprintf(name, sizeof name, "QB_i.%x", bits);
            registered += engine->hasProgram(name) ? 1 : 0;
        }
    EXPECT_EQ(registered, 72);
}

TEST_F(QuadBatchTest, HalfAlphaMakesAWhiteImageTinted)
{
    QuadBatch batch;
    Image image(other);
    EXPECT_FALSE(image.tinted());
    batch.addQuad(image, 0.5, other, image.smoothing());
    EXPECT_TRUE(batch.tinted());
    QuadBatch opaque;
    opaque.addQuad(image, 1.0, other, image.smoothing());
    EXPECT_FALSE(opaque.tinted());
}

TEST_F(QuadBatchTest, CompileLeavesOutHiddenChildrenAndInheritsBlendMode)
{
    auto sprite = runtime::make<Sprite>();
    sprite->setBlendMode("add");
    auto visible = runtime::make<Quad>(4, 4);
    auto transparent = runtime::make<Quad>(4, 4);
    transparent->setAlpha(0);
    auto flat = runtime::make<Quad>(4, 4);
    flat->setScaleX(0);
    auto ownMode = runtime::make<Quad>(4, 4);
    ownMode->setBlendMode("multiply");
    for (auto& child : { visible, transparent, flat, ownMode })
        sprite->addChild(child);

    std::vector<Ref<QuadBatch>> batches;
    QuadBatch::compile(*sprite, batches);
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0]->numQuads(), 1);
    EXPECT_EQ(batches[0]->blendMode(), "add");
    EXPECT_EQ(batches[1]->blendMode(), "multiply");

    // Recompiling reuses the vector and drops the surplus.
    ownMode->setBlendMode("auto");
    QuadBatch::compile(*sprite, batches);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0]->numQuads(), 2);
}

namespace {

class Unsupported : public engine::display::DisplayObject {
public:
    std::string className() const override { return "test::Unsupported"; }
    Rectangle getBounds(DisplayObject*) override { return {}; }
    void render(engine::core::RenderSupport&, double) override {}
};

}

TEST_F(QuadBatchTest, CompileRefusesUnknownObjects)
{
    auto sprite = runtime::make<Sprite>();
    sprite->addChild(runtime::make<Unsupported>());
    std::vector<Ref<QuadBatch>> batches;
    try {
        QuadBatch::compile(*sprite, batches);
        FAIL();
    } catch (const runtime::Error& e) {
        EXPECT_STREQ(e.what(), "Unsupported display object: test::Unsupported");
    }
}

TEST_F(QuadBatchTest, BatchInTheTreeDrawsByItself)
{
    auto batch = runtime::make<QuadBatch>();
    Image image(other);
    batch->addImage(image);
    batch->addImage(image);
    addImage(other);
    root().addChild(batch);
    addImage(other);
    EXPECT_EQ(drawStage(), 3);
    EXPECT_EQ(support().drawCount(), 3);

    auto copy = batch->clone();
    EXPECT_EQ(copy->numQuads(), 2);
    EXPECT_EQ(copy->texture(), other);
}
