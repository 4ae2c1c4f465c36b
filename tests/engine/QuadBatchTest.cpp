/*
 * Checks how quads are gathered into batches: when a new draw call starts, what vertex data a
 * batch holds, and what ends up in the picture. Some tests draw the stage and count draw calls or
 * read pixels back. Others walk the stage without drawing and compare the raw floats with a slower
 * reference, copiedMovedAndFaded, bit by bit. After such a walk the batch is still open, so it has
 * to be read first and then closed with finishQuadBatch before the next frame. The textures come
 * from the fixture: two regions of one white atlas and a separate green one.
 */
#include "RenderFixture.h"

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/display/BlendMode.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/QuadBatch.h"
#include "engine/textures/Texture.h"
#include "engine/utils/MatrixUtil.h"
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

// Adds the shared textures and small helpers to the rendering fixture. The helpers put each object
// under the root at once, so the order of calls is the drawing order.
class QuadBatchTest : public render_test::RenderTest {
public:
    void SetUp() override
    {
        // The base set-up has to come first, before any texture is made.
        RenderTest::SetUp();
        // Opaque white multiplies to the vertex colour itself, so a pixel read back shows the tint
        // a quad was drawn with.
        atlas = Texture::fromBitmapData(runtime::make<runtime::display::BitmapData>(64, 64, true, 0xFFFFFFFF), false);
        Rectangle left(0, 0, 32, 32), right(32, 0, 32, 32);
        // Both halves refer to the same atlas, so images of either can share a batch although
        // their texture coordinates differ.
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

    // Walks the stage into the support's batches without drawing them: the batch filled last.
    const QuadBatch& walkStage()
    {
        engine->makeCurrent();
        support().nextFrame();
        // The projection is set after nextFrame and before the walk, as one frame's set-up.
        support().setOrthographicProjection(0, 0, kWidth, kHeight);
        engine->stage()->render(support(), 1.0);
        // The batch is returned unfinished and belongs to the support. Its contents hold only
        // until the batch is finished or refilled.
        return support().currentQuadBatch();
    }

    Ref<Texture> atlas, regionA, regionB, other;
};

}

TEST_F(QuadBatchTest, DrawCallsFollowTheStateRule)
{
    // One row of the table: what is added and the draw calls expected for the tree so far. The
    // fixture is passed in because the lambdas capture nothing.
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
    // The tinted image opens a seventh batch because the smoothing returns to the default after
    // "none", not because of its tint. The half-transparent one then joins it, and the invisible
    // one adds nothing.
    for (const Step& step : steps) {
        step.add(*this);
        EXPECT_EQ(drawStage(), step.drawCalls) << step.what;
        EXPECT_EQ(support().drawCount(), step.drawCalls) << step.what;
    }
}

TEST_F(QuadBatchTest, BlendModeSetBackToAutoJoinsTheBatchAgain)
{
    addQuad();
    auto second = addQuad();
    second->setBlendMode("add");
    EXPECT_EQ(drawStage(), 2);
    // "auto" takes the mode from the parent again, so both quads end in the same state and in one
    // draw.
    second->setBlendMode("auto");
    EXPECT_EQ(second->blendMode(), "auto");
    EXPECT_EQ(drawStage(), 1);
}

TEST_F(QuadBatchTest, RepeatFlagSplitsBatches)
{
    auto first = addImage(other);
    auto second = addImage(other);
    EXPECT_EQ(drawStage(), 1);
    // Made without a region, this texture shows the same pixels as the other one, which leaves the
    // repeat flag as the only difference between the two images.
    auto repeating = Texture::fromTexture(other);
    second->setTexture(repeating);
    // The flag is set after the texture was assigned, so it has to be read at draw time and not
    // stored when the image got its texture.
    repeating->setRepeat(true);
    EXPECT_EQ(drawStage(), 2);
}

TEST_F(QuadBatchTest, BatchesHoldAtMost8192Quads)
{
    for (int i = 0; i < 8192; ++i)
        addImage(regionA);
    EXPECT_EQ(drawStage(), 1);
    // Quad 8193 does not fit and opens a second batch, although its state is the same.
    addImage(regionA);
    EXPECT_EQ(drawStage(), 2);
    EXPECT_GE(support().numQuadBatches(), 3);

    // The pool is reused: the next frame starts at the first batch again.
    EXPECT_EQ(drawStage(), 2);
    // Batches 0 and 1 were drawn, and finishing the second moved the index on to 2. Without a
    // restart per frame it would have climbed further.
    EXPECT_EQ(support().currentQuadBatchID(), 2);
}

TEST_F(QuadBatchTest, AddedBatchThatWouldPassTheLimitStartsANewOne)
{
    QuadBatch batch;
    Quad quad(2, 2);
    for (int i = 0; i < 8185; ++i)
        batch.addQuad(quad);
    // 8185 + 7 is exactly 8192 and still fits; 8185 + 10 = 8195 does not.
    EXPECT_FALSE(batch.isStateChange(nullptr, {}, "auto", 7));
    EXPECT_TRUE(batch.isStateChange(nullptr, {}, "auto", 10));

    QuadBatch empty;
    // An empty batch has no state to differ from and takes that of the first quads, so neither the
    // texture, the modes nor even a huge count asks for a change.
    EXPECT_FALSE(empty.isStateChange(other.get(), "none", "add", 100000));
}

TEST_F(QuadBatchTest, CapacityGrowsGeometrically)
{
    QuadBatch batch;
    EXPECT_EQ(batch.capacity(), 0);
    batch.expand();
    EXPECT_EQ(batch.capacity(), 16);
    // A request below the present capacity leaves it as it is and does not shrink the batch.
    batch.expand(10);
    EXPECT_EQ(batch.capacity(), 16);
    Quad quad(1, 1);
    // Sixteen quads fill the batch and the seventeenth doubles it to 32. Reset drops the quads but
    // keeps the room, so refilling it needs no new storage.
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
    // With no vertices the search keeps its starting values: the least x stays at the largest
    // double and the greatest x at its negative. Their difference overflows, so the width is minus
    // infinity.
    EXPECT_EQ(bounds.x, std::numeric_limits<double>::max());
    EXPECT_EQ(bounds.width, -std::numeric_limits<double>::infinity());

    QuadBatch batch;
    Quad quad(10, 5);
    quad.setX(3);
    batch.addQuad(quad);
    // The batch's own position must not count when bounds are asked for in its own space: x is 3,
    // not 103.
    batch.setX(100);
    bounds = batch.getBounds(&batch);
    EXPECT_DOUBLE_EQ(bounds.x, 3);
    EXPECT_DOUBLE_EQ(bounds.width, 10);
}

TEST_F(QuadBatchTest, ProgramNamesEncodeTheSamplerState)
{
    // The last column is the hexadecimal form of a bit set. Tint and mipmap fill the lowest two
    // bits and repeat adds 4, while smoothing and format use the two pairs above: 2c is 4 + 8 +
    // 32, and 57 is 1 + 2 + 4 + 16 + 64.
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
    // Each of the two pairs, 8 with 16 and 32 with 64, may have one bit set or none, so a name
    // with both is skipped. That leaves 8 * 3 * 3 = 72 image programs, and the plain quad program
    // makes 73.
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
    // The image itself stays white and opaque; it is the alpha passed in that makes the batch need
    // a tinted program. With 1.0 the same image leaves it untinted.
    batch.addQuad(image, 0.5, other, image.smoothing());
    EXPECT_TRUE(batch.tinted());
    QuadBatch opaque;
    opaque.addQuad(image, 1.0, other, image.smoothing());
    EXPECT_FALSE(opaque.tinted());
}

namespace {

// What a batch must hold for a quad: its vertices as drawn, turned into floats, moved by the
// matrix and faded by the alpha.
std::vector<float> copiedMovedAndFaded(Quad& quad, bool premultipliedAlpha, const runtime::geom::Matrix& matrix,
    double alpha)
{
    // Builds the reference the long way, one separate step after another. The order of copy,
    // conversion to float, move and fade decides the last bits, so changing it here would break
    // the comparisons.
    engine::utils::VertexData vertices(4);
    quad.copyVertexDataTo(vertices);
    // The flag must match the texture's, because it decides whether the colour is scaled along
    // with the alpha.
    engine::utils::FloatVertexData expected(4, premultipliedAlpha);
    vertices.copyTo(expected);
    expected.transformVertex(0, matrix, 4);
    expected.scaleAlpha(0, alpha, 4);
    const auto raw = expected.rawData();
    // Copies the numbers out, since expected and the storage behind raw end with this function.
    return { raw.begin(), raw.end() };
}

// Bit for bit, so that a sign of zero or a last bit shows.
void expectSameFloats(const float* actual, const std::vector<float>& expected, const std::string& what)
{
    // Only as many floats as expected holds are compared, 32 for one quad, so actual must point at
    // the start of a full quad.
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(std::bit_cast<uint32_t>(actual[i]), std::bit_cast<uint32_t>(expected[i]))
            << what << ", number " << i << ": " << actual[i] << " against " << expected[i];
}

}

TEST_F(QuadBatchTest, BatchedVerticesAreTheQuadsCopiedMovedAndFaded)
{
    auto straight = Texture::empty(8, 8, false, false);
    // Each case is a factory, so every alpha and matrix gets a fresh quad that no earlier round
    // has recoloured or cached.
    struct Case {
        const char* what;
        std::function<Ref<Quad>(QuadBatchTest&)> make;
    };
    const std::vector<Case> cases = {
        { "white quad", [](QuadBatchTest&) { return runtime::make<Quad>(10, 6); } },
        { "coloured quad, straight alpha", [](QuadBatchTest&) { return runtime::make<Quad>(3, 5, 0x336699, false); } },
        { "atlas region", [](QuadBatchTest& t) { return Ref<Quad>(runtime::make<Image>(t.regionB)); } },
        { "straight-alpha texture", [&straight](QuadBatchTest&) { return Ref<Quad>(runtime::make<Image>(straight)); } },
        { "one vertex of another colour",
            [](QuadBatchTest& t) {
                auto image = runtime::make<Image>(t.regionA);
                image->setVertexColor(2, 0xFF8000);
                return Ref<Quad>(image);
            } },
        { "texture coordinates turned",
            [](QuadBatchTest& t) {
                auto image = runtime::make<Image>(t.other);
                image->setTexCoords(0, { 0, 1 });
                image->setTexCoords(1, { 0, 0 });
                image->setTexCoords(2, { 1, 1 });
                image->setTexCoords(3, { 1, 0 });
                return Ref<Quad>(image);
            } },
        { "one vertex transparent",
            [](QuadBatchTest&) {
                auto quad = runtime::make<Quad>(4, 4, 0x20C040);
                quad->setVertexAlpha(3, 0);
                return quad;
            } },
        { "every vertex transparent",
            [](QuadBatchTest&) {
                auto quad = runtime::make<Quad>(4, 4, 0x20C040);
                for (int32_t i = 0; i < 4; ++i)
                    quad->setVertexAlpha(i, 0);
                return quad;
            } },
        { "faded to almost nothing",
            [](QuadBatchTest&) {
                auto quad = runtime::make<Quad>(4, 4, 0x20C040);
                quad->setAlpha(0.0015);
                return quad;
            } },
    };
    // Cosine 0.8 and sine 0.6 give a rotation, and the uneven scale after it makes all four
    // factors differ, so swapped or dropped terms show up in the numbers.
    runtime::geom::Matrix turned(0.8, 0.6, -0.6, 0.8, 12.25, -3.5);
    turned.scale(1.5, 0.75);
    const runtime::geom::Matrix identity;
    const runtime::geom::Matrix* const matrices[] = { &identity, &turned };
    for (const Case& c : cases) {
        for (double parentAlpha : { 1.0, 0.5, 0.3 }) {
            for (const runtime::geom::Matrix* matrix : matrices) {
                Ref<Quad> quad = c.make(*this);
                // A plain quad gives null here. It is then batched without texture or smoothing,
                // and its colours count as premultiplied.
                auto* image = dynamic_cast<Image*>(quad.get());
                const Ref<Texture> texture = image ? image->texture() : nullptr;
                const bool pma = texture ? texture->premultipliedAlpha() : true;
                QuadBatch batch;
                // Twice, the second after a change of colour and back: the copy in the batch
                // form follows every change.
                batch.addQuad(*quad, parentAlpha, texture, image ? std::string_view(image->smoothing()) : "", matrix);
                // Read before the change so that the exact colour can be put back. The batch ends
                // up with three copies: the first colour, the changed one and the first again.
                const uint32_t colour = quad->getVertexColor(1);
                quad->setVertexColor(1, 0x010203);
                batch.addQuad(*quad, parentAlpha, texture, image ? std::string_view(image->smoothing()) : "", matrix);
                quad->setVertexColor(1, colour);
                batch.addQuad(*quad, parentAlpha, texture, image ? std::string_view(image->smoothing()) : "", matrix);

                // addQuad gets only the parent's alpha and multiplies in the quad's own. The
                // reference needs the full product, for instance 0.3 * 0.0015 = 0.00045 in the
                // faintest case.
                const double alpha = parentAlpha * quad->alpha();
                const std::string what = std::string(c.what) + ", alpha " + std::to_string(parentAlpha)
                    + (matrix == &identity ? "" : ", turned");
                // Taken after the last addQuad, because growing the batch may move its storage.
                const float* raw = batch.vertexData().rawData().data();
                const std::vector<float> expected = copiedMovedAndFaded(*quad, pma, *matrix, alpha);
                expectSameFloats(raw, expected, what);
                // A quad is four vertices of eight floats, 32 in all, so the copies start at 0, 32
                // and 64. The first and third hold the same colours and share one reference.
                expectSameFloats(raw + 64, expected, what + ", after the changes");
                // Changes the colour once more so that the reference can be built for the middle
                // copy.
                quad->setVertexColor(1, 0x010203);
                expectSameFloats(raw + 32, copiedMovedAndFaded(*quad, pma, *matrix, alpha), what + ", changed");
            }
        }
    }
}

TEST_F(QuadBatchTest, CompileLeavesOutHiddenChildrenAndInheritsBlendMode)
{
    auto sprite = runtime::make<Sprite>();
    sprite->setBlendMode("add");
    auto visible = runtime::make<Quad>(4, 4);
    // Neither an alpha of 0 nor a scale of 0 leaves anything to see, so compile should skip both
    // quads instead of storing empty ones.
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
    // The visible quad takes "add" from the sprite. The last one has its own mode and needs a
    // second batch, in the order of the children.
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0]->numQuads(), 1);
    EXPECT_EQ(batches[0]->blendMode(), "add");
    EXPECT_EQ(batches[1]->blendMode(), "multiply");

    // Recompiling reuses the vector and drops the surplus.
    ownMode->setBlendMode("auto");
    QuadBatch::compile(*sprite, batches);
    // With "auto" the last quad takes the sprite's mode too, so both visible quads fit in one
    // batch and the second batch of the last run must go.
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0]->numQuads(), 2);
}

namespace {

// The least a display object needs in order to be added to a sprite. It is none of the kinds that
// compile can turn into quads, and its name should appear in the error.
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

TEST_F(QuadBatchTest, TintedAndUntintedQuadsShareADrawAndKeepTheirColours)
{
    // The atlas is opaque white: each picture shows the vertex colour it was drawn with.
    for (bool tintedFirst : { true, false }) {
        // Starts each round with an empty root. Leftover images would lie under the new ones and
        // could add draw calls.
        root().removeChildren(0, -1, true);
        auto left = addImage(regionA);
        auto right = addImage(regionB);
        right->setX(32);
        (tintedFirst ? left : right)->setColor(0xFF0000);
        const char* what = tintedFirst ? "tinted first" : "untinted first";
        // Tint is no reason for a new draw. When the untinted image comes first, the open batch
        // has to turn tinted as the second one joins.
        EXPECT_EQ(drawStage(), 1) << what;
        auto picture = renderAndRead();
        // Each probe lies inside one image only: x 8 in the left one, x 40 in the right one, which
        // starts at 32. Pixels read as alpha, red, green, blue.
        EXPECT_EQ(render_test::pixelAt(*picture, 8, 8), tintedFirst ? 0xFFFF0000u : 0xFFFFFFFFu) << what;
        EXPECT_EQ(render_test::pixelAt(*picture, 40, 8), tintedFirst ? 0xFFFFFFFFu : 0xFFFF0000u) << what;
    }
}

TEST_F(QuadBatchTest, BatchesInTheTreeJoinTheirNeighboursInTheirPlace)
{
    // A white image, a batch (as a text keeps its glyphs) with a blue one over its right half,
    // and a green image over the batch's right half: all of one atlas.
    auto makeBatch = [this](int32_t quads) {
        auto batch = runtime::make<QuadBatch>();
        // A local image is enough, because the batch copies its vertices and does not keep the
        // image.
        Image glyph(regionA);
        glyph.setColor(0x0000FF);
        glyph.setX(16);
        for (int32_t i = 0; i < quads; ++i)
            batch->addImage(glyph);
        return batch;
    };
    // The middle object is built by a function so that it is made only after the previous round's
    // tree has been removed.
    struct Case {
        const char* what;
        std::function<Ref<engine::display::DisplayObject>()> middle;
        int drawCalls;
    };
    const std::vector<Case> cases = {
        { "a batch", [&] { return Ref<engine::display::DisplayObject>(makeBatch(1)); }, 1 },
        { "a flattened sprite",
            [&] {
                auto sprite = runtime::make<Sprite>();
                auto glyph = runtime::make<Image>(regionA);
                glyph->setColor(0x0000FF);
                glyph->setX(16);
                sprite->addChild(glyph);
                sprite->flatten();
                return Ref<engine::display::DisplayObject>(sprite);
            },
            1 },
        // Faded, the draw fades it; too big, moving it costs more than its own draw.
        { "a faded batch",
            [&] {
                auto batch = makeBatch(1);
                batch->setAlpha(0.5);
                return Ref<engine::display::DisplayObject>(batch);
            },
            3 },
        { "a batch of many quads",
            [&] { return Ref<engine::display::DisplayObject>(makeBatch(QuadBatch::MAX_JOINED_QUADS + 1)); }, 3 },
    };
    // The three layers cover x from 0 to 31, 16 to 47 and 24 to 55. White shows at 8, the middle
    // one at 20 and green at 28 and 44, so a batch joined out of its place would show the wrong
    // colour at one of these.
    for (const Case& c : cases) {
        root().removeChildren(0, -1, true);
        addImage(regionA);
        root().addChild(c.middle());
        auto top = addImage(regionB);
        top->setColor(0x00FF00);
        top->setX(24);
        // One draw means that the middle joined its neighbours. Three means the white image, the
        // middle and the green image were each drawn on their own.
        EXPECT_EQ(drawStage(), c.drawCalls) << c.what;
        auto picture = renderAndRead();
        EXPECT_EQ(render_test::pixelAt(*picture, 8, 8), 0xFFFFFFFFu) << c.what;
        EXPECT_EQ(render_test::pixelAt(*picture, 28, 8), 0xFF00FF00u) << c.what;
        EXPECT_EQ(render_test::pixelAt(*picture, 44, 8), 0xFF00FF00u) << c.what;
        // Half blue over white where faded.
        const uint32_t middle = render_test::pixelAt(*picture, 20, 8);
        const uint32_t red = (middle >> 16) & 0xFF;
        // Half of white's 255 is 127.5, which may round to 0x7F or 0x80. Blue stays full because
        // both layers have it.
        if (std::string_view(c.what) == "a faded batch")
            EXPECT_TRUE(red >= 0x7F && red <= 0x80 && (middle & 0xFF) == 0xFF) << c.what << ": " << std::hex << middle;
        else
            EXPECT_EQ(middle, 0xFF0000FFu) << c.what;
    }
}

TEST_F(QuadBatchTest, AFullBatchRefusesTheNextQuadAndStillDraws)
{
    // Its vertices are counted by 16-bit indices: a quad beyond them is refused before the
    // batch changes, not left behind as a batch that can no longer draw.
    auto batch = runtime::make<QuadBatch>();
    root().addChild(batch);
    Image image(regionA);
    // Fills the batch to its very last place, so the first draw checks the highest indices that
    // can occur.
    for (int32_t i = 0; i < QuadBatch::MAX_CAPACITY; ++i)
        batch->addImage(image);
    EXPECT_EQ(drawStage(), 1);
    EXPECT_THROW(batch->addImage(image), runtime::RangeError);
    QuadBatch other;
    other.addImage(image);
    // Adding a whole batch goes through another path and must refuse just the same, even for a
    // single quad.
    EXPECT_THROW(batch->addQuadBatch(other), runtime::RangeError);
    EXPECT_EQ(batch->numQuads(), QuadBatch::MAX_CAPACITY);
    // Checked after both refusals: neither the count nor the room may have changed before the
    // error was thrown.
    EXPECT_EQ(batch->capacity(), QuadBatch::MAX_CAPACITY);
    EXPECT_EQ(drawStage(), 1);
    EXPECT_EQ(render_test::pixelAt(*renderAndRead(), 8, 8), 0xFFFFFFFFu);
}

TEST_F(QuadBatchTest, AClonedBatchDrawsLikeItsOriginal)
{
    auto batch = runtime::make<QuadBatch>();
    Image image(other);
    batch->addImage(image);
    batch->addImage(image);
    auto copy = batch->clone();
    EXPECT_EQ(copy->numQuads(), 2);
    EXPECT_EQ(copy->texture(), other);
    // Only the copy is put on the stage, so the green pixel has to come from the vertices and
    // texture it took over.
    root().addChild(copy);
    EXPECT_EQ(drawStage(), 1);
    EXPECT_EQ(render_test::pixelAt(*renderAndRead(), 4, 4), 0xFF00FF00u);
}

TEST_F(QuadBatchTest, AFrameDrawsTheQuadsOfThatFrameWhateverTheLastOneSent)
{
    // The support's batches are refilled every frame and send only what differs from what
    // their buffers hold: fewer quads, the same ones, then others in the freed place.
    auto left = addImage(regionA);
    left->setColor(0x0000FF);
    auto right = addImage(regionB);
    right->setX(32);
    right->setColor(0xFF0000);
    struct Step {
        const char* what;
        std::function<void()> change;
        // 0: the stage's own colour.
        uint32_t leftPixel, rightPixel;
    };
    const std::vector<Step> steps = {
        { "first frame", [] {}, 0xFF0000FFu, 0xFFFF0000u },
        { "unchanged", [] {}, 0xFF0000FFu, 0xFFFF0000u },
        { "one quad fewer", [&] { right->setVisible(false); }, 0xFF0000FFu, 0 },
        { "back, in another colour",
            [&] {
                right->setVisible(true);
                right->setColor(0x00FF00);
            },
            0xFF0000FFu, 0xFF00FF00u },
        { "the first one moved", [&] { left->setY(32); }, 0, 0xFF00FF00u },
    };
    for (const Step& step : steps) {
        step.change();
        auto picture = renderAndRead();
        // Neither image reaches this corner. The right one ends above y 32, and the left one, once
        // moved down, ends at x 31, so the pixel shows the bare stage.
        const uint32_t ground = render_test::pixelAt(*picture, 60, 60);
        EXPECT_EQ(render_test::pixelAt(*picture, 8, 8), step.leftPixel ? step.leftPixel : ground) << step.what;
        EXPECT_EQ(render_test::pixelAt(*picture, 40, 8), step.rightPixel ? step.rightPixel : ground) << step.what;
    }
}

// Each image is drawn with its parent's matrix times its own. A parent that only moves takes a
// shorter sum, which must give the full product's numbers, and leaves an infinite or missing
// number (whose products by the parent's zeros are not zero) to the full product.
TEST_F(QuadBatchTest, TheWalkDrawsEachImageWithItsParentsMatrixTimesItsOwn)
{
    struct Placement {
        const char* what;
        std::function<void(engine::display::DisplayObject&)> place;
    };
    // The first two parents only move or do nothing and can take the shorter sum; the scaled and
    // the turned one need the full product. The same children go through both.
    const std::vector<Placement> parents = {
        { "in place", [](auto&) {} },
        { "moved", [](auto& p) { p.setX(12.25), p.setY(-3.5); } },
        { "moved and scaled", [](auto& p) { p.setX(3), p.setScaleX(2); } },
        { "turned", [](auto& p) { p.setRotation(0.4); } },
    };
    const std::vector<Placement> children = {
        { "as made", [](auto&) {} },
        { "turned about a pivot",
            [](auto& c) { c.setPivotX(16), c.setPivotY(16), c.setRotation(0.7), c.setScaleX(1.5), c.setX(20); } },
        { "mirrored", [](auto& c) { c.setScaleX(-1), c.setX(10); } },
        { "skewed", [](auto& c) { c.setSkewX(0.3), c.setY(7); } },
        { "faded", [](auto& c) { c.setAlpha(0.5), c.setX(-4.75); } },
        { "at an infinite x", [](auto& c) { c.setX(std::numeric_limits<double>::infinity()); } },
        { "at no number", [](auto& c) { c.setY(std::numeric_limits<double>::quiet_NaN()); } },
        // Drawn with the matrix as given, not one built again from what it was taken apart
        // into (whose last bits differ), until a move rebuilds it.
        { "given a matrix",
            [](auto& c) {
                runtime::geom::Matrix given;
                given.scale(1.3, 0.7);
                given.rotate(0.5);
                given.translate(9.1, 2.3);
                c.setTransformationMatrix(given);
            } },
        { "scaled to nothing and back",
            [](auto& c) { c.setRotation(0.25), c.setScaleY(0), c.setScaleY(1.25), c.setPivotY(3); } },
    };
    // Bit for bit; any two not-a-numbers are alike.
    auto expectAlike = [](const float* actual, const std::vector<float>& expected, const std::string& what) {
        // Compared by hand because the bits of a not-a-number may differ with the way it was
        // reached, while every other number must match exactly.
        for (size_t i = 0; i < expected.size(); ++i) {
            if (std::isnan(actual[i]) && std::isnan(expected[i]))
                continue;
            EXPECT_EQ(std::bit_cast<uint32_t>(actual[i]), std::bit_cast<uint32_t>(expected[i]))
                << what << ", number " << i << ": " << actual[i] << " against " << expected[i];
        }
    };
    for (const Placement& parent : parents) {
        root().removeChildren(0, -1, true);
        // All children of one round share a sprite and an atlas region, so they should land in a
        // single batch in the order in which they were added.
        auto sprite = runtime::make<Sprite>();
        parent.place(*sprite);
        root().addChild(sprite);
        std::vector<Ref<Image>> images;
        for (const Placement& child : children) {
            images.push_back(runtime::make<Image>(regionA));
            child.place(*images.back());
            sprite->addChild(images.back());
        }
        // Twice: first with every matrix built afresh, then with the kept ones moved.
        for (const char* frame : { "first frame", "after a move" }) {
            const QuadBatch& batch = walkStage();
            // Even the children at an infinite or missing position are written. The count has to
            // be right before the floats are read, or the loop below would compare stale numbers.
            ASSERT_EQ(batch.numQuads(), static_cast<int32_t>(children.size())) << parent.what;
            const float* raw = batch.vertexData().rawData().data();
            for (size_t i = 0; i < children.size(); ++i) {
                Image& image = *images[i];
                // The root and the stage leave positions unchanged here, so the product of the
                // sprite's matrix and the image's is the whole transformation.
                const runtime::geom::Matrix matrix = engine::utils::MatrixUtil::product(sprite->transformationMatrix(),
                    image.transformationMatrix());
                expectAlike(raw + 32 * i, copiedMovedAndFaded(image, true, matrix, image.alpha()),
                    std::string(parent.what) + ", " + children[i].what + ", " + frame);
            }
            // Closes the batch that walkStage left open; the next walk needs a finished one.
            support().finishQuadBatch();
            // Only the position changes, so the second frame can reuse the rest of a kept matrix.
            // The child with its own given matrix has to be rebuilt from its parts at this point.
            for (auto& image : images)
                image->setY(image->y() + 1.5);
        }
    }
}

// The walk draws a turning image with a sine and cosine it does not keep, and keeps them once
// the image stands still: every frame, turning, standing or moving again, must draw what an
// image given the same placement at once draws, whose matrix nothing else has asked for.
TEST_F(QuadBatchTest, AnImageTurnedEveryFrameThenStillIsDrawnAsOneTurnedAtOnce)
{
    struct Frame {
        const char* what;
        double rotation, x;
    };
    // The order matters, since what the image keeps depends on the frames before: three turns, two
    // frames at rest, a move alone, then two more turns. Repeated angles are set again on purpose
    // and must count as standing still.
    const Frame frames[] = {
        { "first turn", 0.3, 10 },
        { "turned again", 0.45, 10 },
        { "turned a third time", -2.9, 10 },
        { "standing", -2.9, 10 },
        { "standing, the angle kept", -2.9, 10 },
        { "moved without a turn", -2.9, 14.5 },
        { "turned back to none", 0, 14.5 },
        { "turned after standing", 1.1, 14.5 },
    };
    root().removeChildren(0, -1, true);
    auto image = addImage(regionA);
    image->setPivotX(16);
    image->setScaleY(1.5);
    for (const Frame& frame : frames) {
        // Rotation and position are set in every frame, even when equal to the last ones, so a
        // setter that counts calls instead of changes would be noticed.
        image->setRotation(frame.rotation);
        image->setX(frame.x);
        const QuadBatch& batch = walkStage();
        ASSERT_EQ(batch.numQuads(), 1) << frame.what;
        // A new image gets the whole placement at once and has no earlier frames to carry over. It
        // stays out of the tree, or the batch would hold two quads.
        Image fresh(regionA);
        fresh.setPivotX(16);
        fresh.setScaleY(1.5);
        fresh.setRotation(frame.rotation);
        fresh.setX(frame.x);
        // The matrix is asked of the fresh image and not of the turned one, so the check does not
        // disturb what the turned image keeps between frames.
        const std::vector<float> expected = copiedMovedAndFaded(fresh, true, fresh.transformationMatrix(), 1.0);
        const float* raw = batch.vertexData().rawData().data();
        for (size_t k = 0; k < expected.size(); ++k)
            EXPECT_EQ(std::bit_cast<uint32_t>(raw[k]), std::bit_cast<uint32_t>(expected[k]))
                << frame.what << ", number " << k << ": " << raw[k] << " against " << expected[k];
        support().finishQuadBatch();
    }
    // Asked for at last, the kept matrix is the one built at once.
    Image fresh(regionA);
    // The same pivot and scale with the last frame's angle and position, so both images should
    // have reached equal matrices.
    fresh.setPivotX(16);
    fresh.setScaleY(1.5);
    fresh.setRotation(1.1);
    fresh.setX(14.5);
    EXPECT_TRUE(image->transformationMatrix().equals(fresh.transformationMatrix()));
}

// Neighbours that all join one batch are written in one run, which hands back to the walk's
// quad-by-quad path for any quad it does not take (faded under the floor, skewed, rescaled
// since the last frame, transparent, hidden, flat) and takes up again after it: every drawn
// quad must hold what drawing it alone holds, and the batch's tint must follow every quad.
TEST_F(QuadBatchTest, ARunOfNeighboursDrawsWhatEachDrawsAlone)
{
    // The two flags are the expected outcome, kept apart from the engine's own answer: drawn says
    // whether the child takes a place in the batch, tints whether it alone makes the batch tinted.
    struct Child {
        const char* what;
        std::function<void(Image&)> place;
        bool drawn = true;
        bool tints = false;
    };
    const std::vector<Child> children = {
        { "opens the run", [](Image& c) { c.setX(3); } },
        { "another region of the atlas", [](Image& c) { c.setY(9.5); } },
        { "moving about a pivot", [](Image& c) { c.setPivotX(16), c.setX(40); } },
        { "turned", [](Image& c) { c.setRotation(0.6), c.setScaleX(1.25); } },
        { "faded", [](Image& c) { c.setAlpha(0.4); }, true, true },
        { "transparent", [](Image& c) { c.setAlpha(0); }, false },
        { "after the transparent one", [](Image& c) { c.setX(-7.75); } },
        { "skewed", [](Image& c) { c.setSkewX(0.3); } },
        { "faded under the floor", [](Image& c) { c.setAlpha(0.0015); }, true, true },
        { "hidden", [](Image& c) { c.setVisible(false); }, false },
        { "flat", [](Image& c) { c.setScaleY(0); }, false },
        { "at an infinite x", [](Image& c) { c.setX(std::numeric_limits<double>::infinity()); } },
        { "coloured", [](Image& c) { c.setColor(0x80FF40); }, true, true },
        { "the last", [](Image& c) { c.setY(100); } },
    };
    struct Parent {
        const char* what;
        std::function<void(Sprite&)> place;
    };
    const std::vector<Parent> parents = {
        { "in place", [](Sprite&) {} },
        { "moved", [](Sprite& p) { p.setX(12.25), p.setY(-3.5); } },
        { "turned", [](Sprite& p) { p.setRotation(0.4); } },
    };
    for (const Parent& parent : parents) {
        for (double parentAlpha : { 1.0, 0.5 }) {
            // Only faded or coloured children tint the batch: each alone, then all together.
            for (int onlyTinting = -1; onlyTinting < static_cast<int>(children.size()); ++onlyTinting) {
                if (onlyTinting >= 0 && !children[onlyTinting].tints)
                    continue;
                root().removeChildren(0, -1, true);
                auto sprite = runtime::make<Sprite>();
                parent.place(*sprite);
                sprite->setAlpha(parentAlpha);
                root().addChild(sprite);
                std::vector<Ref<Image>> images;
                // A parent at half alpha fades every child, which tints the batch before any child
                // is looked at.
                bool tinted = parentAlpha != 1.0;
                for (size_t i = 0; i < children.size(); ++i) {
                    // The regions alternate, so neighbours differ in texture coordinates but share
                    // the atlas and can stay in one run.
                    images.push_back(runtime::make<Image>(i % 2 ? regionB : regionA));
                    // A tinting child left out of this round is still added, as a plain white
                    // image. The number of drawn quads therefore stays the same in every round.
                    if (onlyTinting < 0 || !children[i].tints || static_cast<int>(i) == onlyTinting) {
                        children[i].place(*images.back());
                        tinted = tinted || children[i].tints;
                    }
                    sprite->addChild(images.back());
                }
                // The first frame builds every matrix; the second draws the kept ones, moved,
                // after one child was rescaled.
                for (const char* frame : { "first frame", "after a move" }) {
                    const QuadBatch& batch = walkStage();
                    const std::string where = std::string(parent.what) + ", alpha " + std::to_string(parentAlpha)
                        + ", " + (onlyTinting < 0 ? "all" : children[onlyTinting].what) + ", " + frame;
                    // Checked in both frames: the tint has to be found again each time a batch is
                    // refilled, also when the only tinting child comes late in the run.
                    EXPECT_EQ(batch.tinted(), tinted) << where;
                    const float* raw = batch.vertexData().rawData().data();
                    // Skipped children take no place in the batch, so the place is counted apart
                    // from the child's index. After the transparent child at index 5, index 6 is
                    // read from place 5.
                    int32_t slot = 0;
                    for (size_t i = 0; i < children.size(); ++i) {
                        Image& image = *images[i];
                        if (!image.hasVisibleArea())
                            continue;
                        const runtime::geom::Matrix matrix = engine::utils::MatrixUtil::product(
                            sprite->transformationMatrix(), image.transformationMatrix());
                        // The parent's alpha is multiplied by the image's own, as the walk does on
                        // its way down.
                        const std::vector<float> expected
                            = copiedMovedAndFaded(image, true, matrix, parentAlpha * image.alpha());
                        for (size_t k = 0; k < expected.size(); ++k) {
                            const float actual = raw[32 * slot + k];
                            // At an infinite x a turned parent can produce not-a-numbers, whose
                            // bits need not agree; everything else must be equal bit for bit.
                            if (std::isnan(actual) && std::isnan(expected[k]))
                                continue;
                            EXPECT_EQ(std::bit_cast<uint32_t>(actual), std::bit_cast<uint32_t>(expected[k]))
                                << where << ", " << children[i].what << ", number " << k;
                        }
                        ++slot;
                    }
                    int32_t drawn = 0;
                    for (const Child& child : children)
                        drawn += child.drawn ? 1 : 0;
                    // Of the 14 children three are not drawn, the transparent, the hidden and the
                    // flat one, which leaves 11. This also compares the table's flags with what
                    // hasVisibleArea decided above.
                    EXPECT_EQ(batch.numQuads(), drawn) << where;
                    support().finishQuadBatch();
                    for (auto& image : images)
                        image->setX(image->x() + 1.5);
                    // Gives the child with the pivot a new scale after its matrix was kept, so in
                    // the second frame the run has to hand this one over and take up again behind
                    // it.
                    images[2]->setScaleX(0.75);
                }
            }
        }
    }
}
