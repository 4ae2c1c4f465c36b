/*
 * Filters are attached to plain quads, the stage is drawn, and single pixels are read back to see
 * what reached the screen. TestFilter swaps red and blue, so a red quad shows red where the object
 * itself is drawn and blue where the filter's output is. It also records its passes, program
 * creations and disposals, which lets a test tell a fresh run from a cached or flattened picture.
 * Filters come from FragmentFilter::create, which already calls createPrograms; activate follows
 * for each pass during drawing. The fixture paints the stage black, so uncovered pixels are known
 * as well.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/RenderFixture.h"
#include "engine/core/Engine.h"
#include "engine/display/Quad.h"
#include "engine/display/QuadBatch.h"
#include "engine/display/Sprite.h"
#include "engine/filters/FragmentFilter.h"
#include "engine/filters/FragmentFilterMode.h"
#include "engine/textures/Texture.h"
#include "runtime/Errors.h"
#include "runtime/display/GpuStage.h"
#include "runtime/gpu/GpuContext.h"
#include "runtime/gpu/GpuProgram.h"

using engine::display::Quad;
using engine::display::QuadBatch;
using engine::display::Sprite;
using engine::filters::FragmentFilter;
using engine::filters::FragmentFilterMode;
using render_test::pixelAt;
using runtime::Ref;
using runtime::geom::Rectangle;

namespace {

// Swaps red and blue, so the filter's output is told apart from the object by colour.
constexpr const char* kSwapProgram = "tex ft0, v0, fs0 <2d, clamp, linear, mipnone> \nmov oc, ft0.zyxw \n";
// Multiplies every (premultiplied) channel by fc0: each pass halves the colour.
constexpr const char* kScaleProgram = "tex ft0, v0, fs0 <2d, clamp, linear, mipnone> \nmul oc, ft0, fc0 \n";

// The smallest complete filter: it supplies both hooks, createPrograms and activate, and counts
// what the base class asks of it. The constructor defaults give one swapping pass at full
// resolution.
class TestFilter : public FragmentFilter {
public:
    explicit TestFilter(const char* fragment = kSwapProgram, int32_t numPasses = 1, double resolution = 1.0)
        : FragmentFilter(numPasses, resolution), mFragment(fragment) {}

    // Sent as fc0 on each pass. The scaling program multiplies by it; the swapping program does
    // not read it.
    std::array<double, 4> factor { 0.5, 0.5, 0.5, 0.5 };
    // Gets the pass index on each activation, so its size counts the passes run and its last entry
    // names the final one. Tests clear it to look at one draw alone.
    std::vector<int32_t> activatedPasses;
    int programsCreated = 0;
    int disposals = 0;
    Ref<runtime::gpu::GpuProgram> program;

    using FragmentFilter::calculateBounds;

    // Counts before handing on to the base class, so a test can see whether the owner of a filter
    // disposed it.
    void dispose() override
    {
        ++disposals;
        FragmentFilter::dispose();
    }

protected:
    // Reads mFragment, which is set only after the base constructor has finished, so it must run
    // on a fully built object. It runs again for a new context and then replaces the program.
    void createPrograms() override
    {
        ++programsCreated;
        program = assembleAgal(mFragment);
    }

    void activate(int32_t pass, runtime::gpu::GpuContext& context, const engine::textures::Texture&) override
    {
        activatedPasses.push_back(pass);
        context.setProgram(program);
        // One register of four doubles, starting at fc0.
        context.setProgramConstantsFromVector("fragment", 0, factor, 1);
    }

private:
    std::string mFragment;
};

// Lacks the hooks a concrete filter must supply.
class ProgramlessFilter : public FragmentFilter {};

// Supplies a program, so creation succeeds and the absent activate is met only when the filter is
// drawn.
class ActivatelessFilter : public FragmentFilter {
protected:
    void createPrograms() override { assembleAgal(); }
};

// Pixels read back as opaque ARGB, hence the full alpha byte, which the 0xRRGGBB colours given to
// quads lack.
constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;

class FragmentFilterTest : public render_test::RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        // Needs the engine made by the base SetUp. A black background also makes half-transparent
        // white read as grey.
        engine->stage()->setColor(0x000000);
    }

    // Places a square quad in the given container, or in the root when parent is null. The cast
    // gives both branches of the choice the same type.
    Ref<Quad> addQuad(double x, double y, double size, uint32_t color, engine::display::DisplayObjectContainer* parent = nullptr)
    {
        auto quad = runtime::make<Quad>(size, size, color);
        quad->setX(x);
        quad->setY(y);
        (parent ? *parent : static_cast<engine::display::DisplayObjectContainer&>(root())).addChild(quad);
        return quad;
    }

    // Reads the lowest byte, blue. For greys the channels are equal, so one of them is enough.
    uint32_t channel(uint32_t argb) { return argb & 0xFF; }
};

}

TEST_F(FragmentFilterTest, ModeDecidesWhetherOutputReplacesOrGoesBelowOrAboveTheObject)
{
    struct Case {
        const char* mode;
        uint32_t objectOnly; // object area the output does not cover
        uint32_t overlap;    // covered by both
        uint32_t outputOnly; // output area the object does not cover
    };
    // The quad covers x 8 to 24 and the output, moved by 8, covers 16 to 32. Columns 10, 20 and 28
    // therefore hit the object alone, both, and the output alone; column 36 hits neither and stays
    // black in each mode.
    const Case cases[] = {
        { FragmentFilterMode::REPLACE, kBlack, kBlue, kBlue },
        { FragmentFilterMode::ABOVE, kRed, kBlue, kBlue },
        { FragmentFilterMode::BELOW, kRed, kRed, kBlue },
    };
    auto quad = addQuad(8, 8, 16, 0xFF0000);
    for (const Case& c : cases) {
        auto filter = FragmentFilter::create<TestFilter>();
        filter->setMode(c.mode);
        filter->setOffsetX(8);
        quad->setFilter(filter);
        auto picture = renderAndRead();
        EXPECT_EQ(pixelAt(*picture, 10, 12), c.objectOnly) << c.mode;
        EXPECT_EQ(pixelAt(*picture, 20, 12), c.overlap) << c.mode;
        EXPECT_EQ(pixelAt(*picture, 28, 12), c.outputOnly) << c.mode;
        EXPECT_EQ(pixelAt(*picture, 36, 12), kBlack) << c.mode;
        // Setting the next filter does not dispose this one, so each round frees its own.
        filter->dispose();
    }
}

TEST_F(FragmentFilterTest, RemovingTheFilterDrawsTheObjectItselfAgain)
{
    auto quad = addQuad(8, 8, 16, 0xFF0000);
    auto filter = FragmentFilter::create<TestFilter>();
    quad->setFilter(filter);
    EXPECT_EQ(pixelAt(*renderAndRead(), 12, 12), kBlue);
    // The removed filter is no longer tied to the quad, so it is disposed by hand at the end.
    quad->setFilter(nullptr);
    EXPECT_EQ(quad->filter(), nullptr);
    EXPECT_EQ(pixelAt(*renderAndRead(), 12, 12), kRed);
    filter->dispose();
}

TEST_F(FragmentFilterTest, PassesRunInOrderEachOnThePreviousOutput)
{
    auto quad = addQuad(0, 0, 32, 0xFFFFFF);
    auto filter = FragmentFilter::create<TestFilter>(kScaleProgram, 1);
    quad->setFilter(filter);

    // White 255 is halved per pass: about 128, 64, 32, with a tolerance of 2 for rounding to whole
    // channel values. One pass needs one texture. From two passes on, two textures take turns as
    // source and target, so a third pass needs no third texture.
    const struct {
        int32_t passes;
        uint32_t grey;
        size_t textures;
    } cases[] = { { 1, 128, 1 }, { 2, 64, 2 }, { 3, 32, 2 } };
    for (const auto& c : cases) {
        filter->setNumPasses(c.passes);
        // Drops the passes of the round before, so the size and last index below belong to this
        // draw alone.
        filter->activatedPasses.clear();
        // Halved (premultiplied) white over black shows as grey.
        auto picture = renderAndRead();
        EXPECT_NEAR(static_cast<double>(channel(pixelAt(*picture, 16, 16))), c.grey, 2.0) << c.passes;
        EXPECT_EQ(filter->activatedPasses.size(), static_cast<size_t>(c.passes));
        if (!filter->activatedPasses.empty())
            EXPECT_EQ(filter->activatedPasses.back(), c.passes - 1);
        // Must hold before the list is dereferenced on the next line.
        ASSERT_TRUE(filter->passTextures());
        EXPECT_EQ(filter->passTextures()->size(), c.textures) << c.passes;
    }
}

TEST_F(FragmentFilterTest, PassTexturesAreKeptWhileTheRoundedSizeStays)
{
    auto quad = addQuad(0, 0, 20, 0xFF0000);
    auto filter = FragmentFilter::create<TestFilter>();
    quad->setFilter(filter);
    renderAndRead();
    // Width 20 rounds up to the power of two 32. Keeping the texture itself allows an identity
    // check after later draws.
    const auto first = filter->passTextures()->at(0);
    EXPECT_EQ(first->width(), 32);
    quad->setWidth(30); // still rounds up to 32
    renderAndRead();
    EXPECT_EQ(filter->passTextures()->at(0), first);
    // 40 no longer fits in 32, so a new texture of 64 must take its place.
    quad->setWidth(40);
    renderAndRead();
    EXPECT_NE(filter->passTextures()->at(0), first);
    EXPECT_EQ(filter->passTextures()->at(0)->width(), 64);
}

TEST_F(FragmentFilterTest, BoundsGrowByMarginsAndResolutionToPowersOfTwo)
{
    struct Case {
        double resolution;
        double marginX, marginY;
        Rectangle expected;
    };
    // At resolution 1, 100 × 50 rounds up to 128 × 64. At 0.5 there are 2 points of room on each
    // side: 104 × 54 points are 52 × 27 texels, rounded to 64 × 32, which is 128 × 64 points
    // again. Margins of 20 and 10 count on both sides, so 140 × 70 becomes 256 × 128. At 2 the
    // room is 0.5 points: 202 × 102 texels become 256 × 128, or 128 × 64 points.
    const Case cases[] = {
        { 1.0, 0, 0, Rectangle(10, 5, 128, 64) },
        { 0.5, 0, 0, Rectangle(8, 3, 128, 64) },
        { 1.0, 20, 10, Rectangle(-10, -5, 256, 128) },
        { 2.0, 0, 0, Rectangle(9.5, 4.5, 128, 64) },
    };
    auto quad = runtime::make<Quad>(100, 50, 0xFF0000);
    quad->setX(10);
    quad->setY(5);
    root().addChild(quad);
    for (const Case& c : cases) {
        auto filter = FragmentFilter::create<TestFilter>(kSwapProgram, 1, c.resolution);
        filter->setMarginX(c.marginX);
        filter->setMarginY(c.marginY);
        Rectangle bounds;
        // The third argument chooses clipping to the stage; false measures the whole quad.
        filter->calculateBounds(*quad, *engine->stage(), false, bounds);
        EXPECT_DOUBLE_EQ(bounds.x, c.expected.x) << c.resolution;
        EXPECT_DOUBLE_EQ(bounds.y, c.expected.y) << c.resolution;
        EXPECT_DOUBLE_EQ(bounds.width, c.expected.width) << c.resolution;
        EXPECT_DOUBLE_EQ(bounds.height, c.expected.height) << c.resolution;
    }

    // Drawn, the bounds are clipped to the stage first.
    auto filter = FragmentFilter::create<TestFilter>();
    Rectangle clipped;
    // From x = 10 only 54 of the 100 points lie on the 64-point stage, so the width rounds to 64
    // instead of 128.
    filter->calculateBounds(*quad, *engine->stage(), true, clipped);
    EXPECT_TRUE(clipped.equals(Rectangle(10, 5, 64, 64))) << clipped.x << "," << clipped.y << " " << clipped.width << "x" << clipped.height;
    // The root takes the stage's size and not that of its children, although the quad in it
    // reaches to x = 110.
    filter->calculateBounds(root(), *engine->stage(), false, clipped);
    EXPECT_TRUE(clipped.equals(Rectangle(0, 0, 64, 64)));
}

TEST_F(FragmentFilterTest, LowerResolutionUsesSmallerPassTexturesAndStillCoversTheObject)
{
    auto quad = addQuad(16, 16, 16, 0xFF0000);
    auto filter = FragmentFilter::create<TestFilter>(kSwapProgram, 1, 0.5);
    quad->setFilter(filter);
    auto picture = renderAndRead();
    // 16 + 2 × 2 points of room → 20 → 10 texels → 16 texels, 32 points.
    const auto& texture = filter->passTextures()->at(0);
    // width() counts points and nativeWidth() texels: 16 texels at resolution 0.5 span 32 points.
    EXPECT_EQ(texture->width(), 32);
    EXPECT_EQ(texture->nativeWidth(), 16);
    EXPECT_EQ(pixelAt(*picture, 24, 24), kBlue);
    EXPECT_EQ(pixelAt(*picture, 8, 8), kBlack);
}

TEST_F(FragmentFilterTest, OffsetMovesTheOutputOnScreenAndInTheCache)
{
    auto quad = addQuad(8, 8, 8, 0xFF0000);
    auto filter = FragmentFilter::create<TestFilter>();
    // The output moves from 8–16 to x 13–21 and y 10–18. Point (9, 10) lies in the object but
    // outside the output, so it is black under the default replacing mode; (14, 11) and (20, 16)
    // are inside, and (22, 12) is just past the right edge.
    filter->setOffsetX(5);
    filter->setOffsetY(2);
    quad->setFilter(filter);
    auto live = renderAndRead();
    EXPECT_EQ(pixelAt(*live, 9, 10), kBlack);
    EXPECT_EQ(pixelAt(*live, 14, 11), kBlue);
    EXPECT_EQ(pixelAt(*live, 20, 16), kBlue);
    EXPECT_EQ(pixelAt(*live, 22, 12), kBlack);

    // The cached batch is drawn by another path than live passes, so the offset has to be applied
    // there too. The same four points must match the live picture.
    filter->cache();
    auto cached = renderAndRead();
    for (auto [x, y] : { std::pair { 9, 10 }, { 14, 11 }, { 20, 16 }, { 22, 12 } })
        EXPECT_EQ(pixelAt(*cached, x, y), pixelAt(*live, x, y)) << x << "," << y;
}

TEST_F(FragmentFilterTest, CacheRunsThePassesOnceUntilCleared)
{
    auto quad = addQuad(8, 8, 16, 0xFF0000);
    auto filter = FragmentFilter::create<TestFilter>();
    quad->setFilter(filter);
    EXPECT_FALSE(filter->isCached());

    // isCached() is true at once, before anything is drawn. By the end of the first draw the pass
    // has run exactly once.
    filter->cache();
    EXPECT_TRUE(filter->isCached());
    EXPECT_EQ(pixelAt(*renderAndRead(), 12, 12), kBlue);
    EXPECT_EQ(filter->activatedPasses.size(), 1u);
    // The cached picture does not rely on the working textures, so none are kept.
    EXPECT_EQ(filter->passTextures(), nullptr);

    // Later frames draw the cached batch; the object's changes do not show.
    quad->setColor(0x00FF00);
    EXPECT_EQ(pixelAt(*renderAndRead(), 12, 12), kBlue);
    EXPECT_EQ(filter->activatedPasses.size(), 1u);
    EXPECT_TRUE(filter->isCached());

    // The next draw runs the pass again and picks up the new colour. Green is untouched by the red
    // and blue swap, so it shows as green.
    filter->clearCache();
    EXPECT_FALSE(filter->isCached());
    EXPECT_EQ(pixelAt(*renderAndRead(), 12, 12), 0xFF00FF00u);
    EXPECT_EQ(filter->activatedPasses.size(), 2u);
}

TEST_F(FragmentFilterTest, FlatteningCompilesTheFilterOutputByMode)
{
    auto sprite = runtime::make<Sprite>();
    root().addChild(sprite);
    auto quad = addQuad(8, 8, 16, 0xFF0000, sprite.get());
    auto filter = FragmentFilter::create<TestFilter>();
    filter->setOffsetX(8);
    // Below the object, the output shows only where it sticks out: red covers x 8 to 24, and blue
    // is left from 24 to 32.
    filter->setMode(FragmentFilterMode::BELOW);
    quad->setFilter(filter);
    sprite->flatten();
    auto picture = renderAndRead();
    EXPECT_EQ(pixelAt(*picture, 10, 12), kRed);
    EXPECT_EQ(pixelAt(*picture, 20, 12), kRed);
    EXPECT_EQ(pixelAt(*picture, 28, 12), kBlue);

    // The flattened picture no longer runs the passes.
    const size_t activations = filter->activatedPasses.size();
    // A second frame must add no activation, since the flattened sprite already holds the output
    // as quads.
    renderAndRead();
    EXPECT_EQ(filter->activatedPasses.size(), activations);

    std::vector<Ref<QuadBatch>> batches;
    // Replacing leaves the output's single quad. Above keeps the object as well, and its plain
    // quad and the textured output end up in separate batches.
    filter->setMode(FragmentFilterMode::REPLACE);
    QuadBatch::compile(*quad, batches);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0]->numQuads(), 1);
    filter->setMode(FragmentFilterMode::ABOVE);
    QuadBatch::compile(*quad, batches);
    EXPECT_EQ(batches.size(), 2u);
}

TEST_F(FragmentFilterTest, CompileReturnsTheCacheOrABatchInTheObjectsCoordinates)
{
    auto quad = addQuad(8, 4, 16, 0xFF0000);
    auto filter = FragmentFilter::create<TestFilter>();
    quad->setFilter(filter);
    auto batch = filter->compile(*quad);
    ASSERT_TRUE(batch);
    EXPECT_EQ(batch->numQuads(), 1);
    // 16 × 16 rounds up to a power of two in place: the batch starts at the object's origin.
    EXPECT_TRUE(batch->getBounds(batch.get()).equals(Rectangle(0, 0, 16, 16)));
    // Without a cache each call renders anew and returns another batch.
    EXPECT_NE(filter->compile(*quad), batch);

    filter->cache();
    // This draw fills the cache; from then on compile hands out one and the same batch.
    renderAndRead();
    auto cached = filter->compile(*quad);
    EXPECT_EQ(filter->compile(*quad), cached);
}

TEST_F(FragmentFilterTest, ObjectOutsideTheStageDrawsNothingAndFreesItsPassTextures)
{
    auto quad = addQuad(8, 8, 16, 0xFF0000);
    auto filter = FragmentFilter::create<TestFilter>();
    quad->setFilter(filter);
    renderAndRead();
    ASSERT_TRUE(filter->passTextures());

    // At x = 200 the quad lies wholly beyond the stage, so clipping leaves nothing to filter. No
    // pass may run, and the textures of the earlier draw must go.
    quad->setX(200);
    filter->activatedPasses.clear();
    renderAndRead();
    EXPECT_TRUE(filter->activatedPasses.empty());
    EXPECT_EQ(filter->passTextures(), nullptr);

    // Compiling does not clip to the stage.
    auto batch = filter->compile(*quad);
    ASSERT_TRUE(batch);
    EXPECT_EQ(batch->numQuads(), 1);
}

TEST_F(FragmentFilterTest, ObjectOffTheStageIsRefused)
{
    // The quad is never added to a container, so it has no stage to measure against and compile
    // must raise an error.
    auto quad = runtime::make<Quad>(16, 16, 0xFF0000);
    auto filter = FragmentFilter::create<TestFilter>();
    quad->setFilter(filter);
    try {
        filter->compile(*quad);
        FAIL() << "compiled an object without a stage";
    } catch (const runtime::Error& e) {
        EXPECT_STREQ(e.what(), "Filtered object must be on the stage.");
    }
}

TEST_F(FragmentFilterTest, FilterInsideAFilteredObjectIsTheStackingError)
{
    auto sprite = runtime::make<Sprite>();
    root().addChild(sprite);
    auto quad = addQuad(8, 8, 16, 0xFF0000, sprite.get());
    // Each filter is valid by itself. The error appears only in drawing, when the sprite's filter
    // renders its content and meets the quad's filter.
    quad->setFilter(FragmentFilter::create<TestFilter>());
    sprite->setFilter(FragmentFilter::create<TestFilter>());
    try {
        drawStage();
        FAIL() << "nested filters drew";
    } catch (const runtime::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(),
            "It's currently not possible to stack filters! This limitation will be removed in a future GpuStage version.");
    }
}

TEST_F(FragmentFilterTest, ArgumentsAndMissingHooksAreRefused)
{
    EXPECT_THROW(FragmentFilter::create<TestFilter>(kSwapProgram, 0), runtime::ArgumentError);
    auto filter = FragmentFilter::create<TestFilter>();
    // Both zero and negative values are refused, while a small positive one such as 0.25 is
    // accepted below.
    for (double bad : { 0.0, -1.0 })
        EXPECT_THROW(filter->setResolution(bad), runtime::ArgumentError);
    filter->setResolution(0.25);
    EXPECT_EQ(filter->resolution(), 0.25);

    try {
        // Creation already calls createPrograms, so the base version raises its error here and no
        // draw is needed.
        FragmentFilter::create<ProgramlessFilter>();
        FAIL();
    } catch (const runtime::Error& e) {
        EXPECT_STREQ(e.what(), "Method has to be implemented in subclass!");
    }
    auto quad = addQuad(0, 0, 8, 0xFF0000);
    // This filter gets through creation, and the error comes from the first pass of the draw.
    quad->setFilter(FragmentFilter::create<ActivatelessFilter>());
    EXPECT_THROW(drawStage(), runtime::Error);
}

TEST_F(FragmentFilterTest, DisposingTheObjectDisposesItsFilterButReplacingItDoesNot)
{
    auto quad = addQuad(0, 0, 8, 0xFF0000);
    auto first = FragmentFilter::create<TestFilter>();
    auto second = FragmentFilter::create<TestFilter>();
    quad->setFilter(first);
    renderAndRead();
    quad->setFilter(second);
    // Replacing only detaches a filter: the caller may still hold it and use it elsewhere.
    // Disposing the quad does reach the filter it holds at that time.
    EXPECT_EQ(first->disposals, 0);
    renderAndRead();
    quad->dispose();
    EXPECT_EQ(second->disposals, 1);
    EXPECT_EQ(second->passTextures(), nullptr);
}

namespace {

// Runs the filter fixture with lost-context handling switched on, which is needed for the engine
// to recover from a lost GPU context.
class FilterLostContextTest : public FragmentFilterTest {
protected:
    void SetUp() override
    {
        // Set before the base SetUp, so that the setting is in place when the engine starts up.
        engine::core::Engine::setHandleLostContext(true);
        FragmentFilterTest::SetUp();
    }
};

}

TEST_F(FilterLostContextTest, ProgramsAndBuffersAreRebuiltOnTheNewContext)
{
    auto quad = addQuad(8, 8, 16, 0xFF0000);
    auto filter = FragmentFilter::create<TestFilter>();
    quad->setFilter(filter);
    EXPECT_EQ(pixelAt(*renderAndRead(), 12, 12), kBlue);
    EXPECT_EQ(filter->programsCreated, 1);

    // Both old objects are kept for the identity checks; while they are held, a new object cannot
    // take over their address.
    const auto oldContext = engine->context();
    const auto oldProgram = filter->program;
    engine->gpuStage()->simulateContextLoss();
    // The new context arrives while the loop advances. Ten steps at most are allowed, so a failed
    // recovery ends in the assertion below instead of an endless loop.
    for (int i = 0; i < 10 && engine->context() == oldContext; ++i)
        loop().advance(1);
    ASSERT_NE(engine->context(), oldContext);
    // Programs belong to one context, so createPrograms must have run a second time. The old pass
    // textures are gone as well, and the next draw makes new ones.
    EXPECT_EQ(filter->programsCreated, 2);
    EXPECT_NE(filter->program, oldProgram);
    EXPECT_EQ(filter->passTextures(), nullptr);
    EXPECT_EQ(pixelAt(*renderAndRead(), 12, 12), kBlue);
}
