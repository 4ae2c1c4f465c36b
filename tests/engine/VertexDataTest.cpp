/*
 * These tests write vertices and colours through VertexData and Color, then read them back through
 * the getters or straight from rawData(). Comparing the two views pins both the meaning of a value
 * and the number actually stored. Each vertex takes eight doubles in one flat array, with red at
 * offset 2 and alpha at offset 5. The last two tests cover Color, which packs channels into
 * integers and holds the named colours.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/utils/Color.h"
#include "engine/utils/VertexData.h"
#include "runtime/Errors.h"
#include "runtime/geom/Point.h"

using engine::utils::Color;
using engine::utils::VertexData;

TEST(VertexData, NewVerticesAreBlackOpaqueAtOrigin)
{
    VertexData data(4);
    ASSERT_EQ(data.rawData().size(), 32u);
    for (int v = 0; v < 4; ++v)
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(data.rawData()[v * 8 + i], i == 5 ? 1.0 : 0.0);
    // Default vertices are black, so their red, green and blue numbers are 0 rather than 1, and
    // that alone counts as tinted.
    EXPECT_TRUE(data.tinted());
    EXPECT_EQ(data.getColor(0), 0u);
    EXPECT_EQ(data.getAlpha(0), 1.0);
}

TEST(VertexData, ShrinkingAndGrowingGivesDefaultVertices)
{
    VertexData data(4);
    data.setPosition(0, 1, 2);
    data.setPosition(1, 3, 4);
    // Vertex 1 is dropped here, so growing back to two must give a fresh vertex and not the old
    // (3, 4).
    data.setNumVertices(1);
    EXPECT_EQ(data.rawData().size(), 8u);
    data.setNumVertices(2);
    runtime::geom::Point p;
    data.getPosition(0, p);
    EXPECT_EQ(p.x, 1);
    data.getPosition(1, p);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    EXPECT_EQ(data.getAlpha(1), 1.0);
}

// A quad's four vertices are stored apart from larger data: crossing that size either way
// keeps every number and gives new vertices their defaults.
TEST(VertexData, GrowingPastFourVerticesAndBackKeepsNumbers)
{
    VertexData data(3);
    for (int i = 0; i < 3; ++i)
        data.setPosition(i, i + 1, -(i + 1));
    data.setNumVertices(6);
    // Appending the object to itself reads from the storage that is being grown; the result must
    // be the same six vertices twice.
    data.append(data);
    ASSERT_EQ(data.numVertices(), 12);
    runtime::geom::Point p;
    for (int i = 0; i < 12; ++i) {
        data.getPosition(i, p);
        // Folds both halves onto the first six: i = 7 gives 7 % 6 = 1, stored as 2, while i = 10
        // gives 4, a default vertex with 0.
        const int stored = i % 6 < 3 ? i % 6 + 1 : 0;
        EXPECT_EQ(p.x, stored) << i;
        EXPECT_EQ(p.y, -stored) << i;
        EXPECT_EQ(data.getAlpha(i), 1.0) << i;
    }
    // Vertex 1 survives with x = 2. Vertex 2 held x = 3 before the cut and must come back as a
    // default.
    data.setNumVertices(2);
    data.setNumVertices(5);
    data.getPosition(1, p);
    EXPECT_EQ(p.x, 2);
    for (int i = 2; i < 5; ++i) {
        data.getPosition(i, p);
        EXPECT_EQ(p.x, 0) << i;
        EXPECT_EQ(data.getAlpha(i), 1.0) << i;
    }
}

TEST(VertexData, PremultipliedAlphaKeepsColourThroughZeroAlpha)
{
    VertexData pma(1, true);
    pma.setColor(0, 0xFF0000);
    // A premultiplied colour is stored times alpha, so a true 0 would wipe it out. Alpha is held
    // at 0.001 instead, and dividing by it still gives back full red.
    pma.setAlpha(0, 0);
    EXPECT_DOUBLE_EQ(pma.getAlpha(0), 0.001);
    EXPECT_EQ(pma.getColor(0), 0xFF0000u);

    VertexData straight(1, false);
    // Without premultiplication the colour does not depend on alpha, so 0 can be stored as it is.
    straight.setAlpha(0, 0);
    EXPECT_EQ(straight.getAlpha(0), 0.0);
}

TEST(VertexData, ChannelsAreTruncatedOnTheWayOut)
{
    VertexData pma(1, true);
    pma.setAlpha(0, 0.3);
    // Red is stored as 7/255 × 0.3. Dividing by 0.3 again lands just below 7, and cutting off the
    // fraction makes it 6.
    pma.setColor(0, 0x070000);
    EXPECT_EQ(pma.getColor(0), 0x060000u);

    // Writing the raw number goes round the 0.001 floor. Reading a colour at alpha 0 then gives
    // black instead of a division by zero.
    pma.rawData()[5] = 0;
    EXPECT_EQ(pma.getColor(0), 0u);
}

TEST(VertexData, SwitchingPremultiplicationRescalesColours)
{
    VertexData data(1, false);
    data.setColor(0, 0xFF0000);
    data.setAlpha(0, 0.5);
    // Red 1.0 × alpha 0.5 is stored as 0.5, and switching back divides it to 1.0.
    data.setPremultipliedAlpha(true);
    EXPECT_DOUBLE_EQ(data.rawData()[2], 0.5);
    data.setPremultipliedAlpha(false);
    EXPECT_DOUBLE_EQ(data.rawData()[2], 1.0);
    // With false as second argument only the flag changes, and the stored red stays 1.0.
    data.setPremultipliedAlpha(true, false);
    EXPECT_DOUBLE_EQ(data.rawData()[2], 1.0);
    EXPECT_TRUE(data.premultipliedAlpha());
}

TEST(VertexData, ScaleAlphaByOneTouchesNothing)
{
    VertexData pma(1, true);
    // A raw 0 lies below the floor, which shows whether a call rewrites alpha: scaling by 1 leaves
    // it at 0, scaling by 0.5 lifts it to 0.001.
    pma.rawData()[5] = 0;
    pma.scaleAlpha(0, 1.0);
    EXPECT_EQ(pma.getAlpha(0), 0.0);
    pma.scaleAlpha(0, 0.5);
    EXPECT_DOUBLE_EQ(pma.getAlpha(0), 0.001);

    VertexData straight(2);
    // A count of -1 reaches to the last vertex, so vertex 1 is halved too.
    straight.scaleAlpha(0, 0.5, -1);
    EXPECT_EQ(straight.getAlpha(1), 0.5);
}

TEST(VertexData, TintedUnlessEveryColourNumberIsOne)
{
    VertexData data(2);
    data.setUniformColor(0xFFFFFF);
    EXPECT_FALSE(data.tinted());
    data.setAlpha(1, 0.5);
    EXPECT_TRUE(data.tinted());
    EXPECT_FALSE(VertexData(0).tinted());
}

TEST(VertexData, BoundsOfEmptyRangeAndTransformedVertices)
{
    VertexData data(4);
    // Starting at vertex 4 of 4 leaves nothing to measure. The minimum keeps its starting value,
    // the largest double, and the size, lowest minus largest double, overflows to minus infinity.
    auto empty = data.getBounds(nullptr, 4, -1);
    EXPECT_EQ(empty.x, std::numeric_limits<double>::max());
    EXPECT_EQ(empty.y, std::numeric_limits<double>::max());
    EXPECT_EQ(empty.width, -std::numeric_limits<double>::infinity());
    EXPECT_EQ(empty.height, -std::numeric_limits<double>::infinity());

    data.setPosition(1, 10, 0);
    data.setPosition(2, 0, 20);
    data.setPosition(3, 10, 20);
    // Maps x to 2x + 5 and y to y + 7, so the corner (10, 20) becomes (25, 27) and the box runs
    // from (5, 7) with size 20 × 20.
    runtime::geom::Matrix m(2, 0, 0, 1, 5, 7);
    runtime::geom::Rectangle r;
    data.getBounds(r, &m);
    EXPECT_EQ(r.x, 5);
    EXPECT_EQ(r.y, 7);
    EXPECT_EQ(r.width, 20);
    EXPECT_EQ(r.height, 20);

    data.transformVertex(1, m, 3);
    runtime::geom::Point p;
    data.getPosition(3, p);
    EXPECT_EQ(p.x, 25);
    EXPECT_EQ(p.y, 27);
}

TEST(VertexData, CopyCloneAndAppendTakeRanges)
{
    VertexData source(4, true);
    for (int i = 0; i < 4; ++i)
        source.setPosition(i, i, 0);
    VertexData target(2);
    // Target start 0, source start 2, two vertices: source 2 and 3 land on target 0 and 1.
    source.copyTo(target, 0, 2, 2);
    runtime::geom::Point p;
    target.getPosition(0, p);
    EXPECT_EQ(p.x, 2);
    target.getPosition(1, p);
    EXPECT_EQ(p.x, 3);

    // The count of 99 is cut to the three vertices left after index 1.
    auto clone = source.clone(1, 99);
    EXPECT_EQ(clone->numVertices(), 3);
    EXPECT_TRUE(clone->premultipliedAlpha());
    clone->getPosition(0, p);
    EXPECT_EQ(p.x, 1);

    target.append(*clone);
    EXPECT_EQ(target.numVertices(), 5);
    EXPECT_EQ(target.rawData().size(), 40u);
    target.append(target);
    EXPECT_EQ(target.numVertices(), 10);
}

TEST(VertexData, OutOfRangeVertexRaisesRangeErrorAndChangesNothing)
{
    VertexData data(4);
    runtime::geom::Point p;
    EXPECT_THROW(data.setPosition(4, 1, 1), runtime::RangeError);
    EXPECT_THROW(data.setColor(-1, 0), runtime::RangeError);
    EXPECT_THROW(data.getAlpha(7), runtime::RangeError);
    EXPECT_THROW(data.getTexCoords(4, p), runtime::RangeError);
    // Vertices 2, 3 and 4 are asked for, but 3 is the last. The range must be refused before
    // vertex 2 moves by 9, which the x of 0 below confirms.
    EXPECT_THROW(data.transformVertex(2, runtime::geom::Matrix(1, 0, 0, 1, 9, 9), 3), runtime::RangeError);
    data.getPosition(2, p);
    EXPECT_EQ(p.x, 0);
    VertexData small(1);
    EXPECT_THROW(data.copyTo(small, 0, 0, 4), runtime::RangeError);
    EXPECT_EQ(data.rawData().size(), 32u);
}

TEST(Color, PacksAndUnpacksChannels)
{
    EXPECT_EQ(Color::getAlpha(0x80FF4020), 0x80);
    EXPECT_EQ(Color::getRed(0x80FF4020), 0xFF);
    EXPECT_EQ(Color::getGreen(0x80FF4020), 0x40);
    EXPECT_EQ(Color::getBlue(0x80FF4020), 0x20);
    EXPECT_EQ(Color::rgb(0x12, 0x34, 0x56), 0x123456u);
    EXPECT_EQ(Color::argb(0xFF, 0x12, 0x34, 0x56), 0xFF123456u);
    // Channels are not masked: 256 shifted left by 16 sets bit 24, so the excess spills into the
    // alpha byte and red reads 0.
    uint32_t spilled = Color::rgb(256, 0, 0);
    EXPECT_EQ(spilled & 0xFFFFFFu, 0u);
    EXPECT_NE(spilled & (1u << 24), 0u);
}

TEST(Color, NamedColours)
{
    struct Named {
        uint32_t value;
        uint32_t expected;
    } table[] = {
        { Color::WHITE, 0xFFFFFF }, { Color::SILVER, 0xC0C0C0 }, { Color::GRAY, 0x808080 },
        { Color::BLACK, 0 }, { Color::RED, 0xFF0000 }, { Color::MAROON, 0x800000 },
        { Color::YELLOW, 0xFFFF00 }, { Color::OLIVE, 0x808000 }, { Color::LIME, 0x00FF00 },
        { Color::GREEN, 0x008000 }, { Color::AQUA, 0x00FFFF }, { Color::TEAL, 0x008080 },
        { Color::BLUE, 0x0000FF }, { Color::NAVY, 0x000080 }, { Color::FUCHSIA, 0xFF00FF },
        { Color::PURPLE, 0x800080 },
    };
    for (const auto& row : table)
        EXPECT_EQ(row.value, row.expected);
}
