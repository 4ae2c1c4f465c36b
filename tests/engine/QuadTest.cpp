#include <gtest/gtest.h>

#include <cmath>

#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/utils/VertexData.h"
#include "runtime/Errors.h"

using engine::display::Quad;
using engine::display::Sprite;
using runtime::geom::Rectangle;

TEST(Quad, TintFollowsColoursAndAlpha)
{
    Quad white(100, 50);
    EXPECT_FALSE(white.tinted());
    Quad red(100, 50, 0xFF0000);
    EXPECT_TRUE(red.tinted());
    red.setColor(0xFFFFFF);
    EXPECT_FALSE(red.tinted());

    white.setAlpha(0.5);
    EXPECT_TRUE(white.tinted());
    white.setAlpha(1);
    EXPECT_FALSE(white.tinted());

    white.setVertexAlpha(2, 0.5);
    EXPECT_TRUE(white.tinted());
    white.setVertexAlpha(2, 1);
    EXPECT_FALSE(white.tinted());

    white.setVertexColor(1, 0x00FF00);
    EXPECT_EQ(white.getVertexColor(1), 0x00FF00u);
    EXPECT_EQ(white.color(), 0xFFFFFFu);
    EXPECT_TRUE(white.tinted());

    // Whitening a vertex of a faded quad must not drop the tint, or the fade is not drawn.
    Quad faded(10, 10);
    faded.setAlpha(0.5);
    faded.setVertexColor(0, 0xFFFFFF);
    EXPECT_TRUE(faded.tinted());
}

TEST(Quad, VertexIndexOutsideTheQuadRaisesRangeError)
{
    Quad quad(10, 10);
    EXPECT_THROW(quad.setVertexColor(4, 0), runtime::RangeError);
    EXPECT_THROW(quad.getVertexAlpha(-1), runtime::RangeError);
}

TEST(Quad, BoundsInOwnAndParentSpace)
{
    auto parent = runtime::make<Sprite>();
    auto quad = runtime::make<Quad>(100, 50);
    parent->addChild(quad);
    quad->setX(10);
    quad->setY(20);
    quad->setPivotX(50);
    quad->setPivotY(25);
    quad->setScaleX(-1);

    Rectangle own = quad->getBounds(quad.get());
    EXPECT_DOUBLE_EQ(own.width, 100);
    EXPECT_DOUBLE_EQ(own.height, 50);

    Rectangle inParent = quad->getBounds(parent.get());
    EXPECT_DOUBLE_EQ(inParent.x, -40);
    EXPECT_DOUBLE_EQ(inParent.y, -5);
    EXPECT_DOUBLE_EQ(inParent.width, 100);
    EXPECT_DOUBLE_EQ(inParent.height, 50);

    // A skew leans the sides: the box holds the leaned corners. Skewing x by s moves a corner
    // at y by -y sin s, so the bottom edge (y 25 below the pivot) shifts left and the top right.
    quad->setScaleX(1);
    quad->setSkewX(0.5);
    inParent = quad->getBounds(parent.get());
    EXPECT_NEAR(inParent.x, 10 - 50 - 25 * std::sin(0.5), 1e-9);
    EXPECT_NEAR(inParent.width, 100 + 50 * std::sin(0.5), 1e-9);
    EXPECT_NEAR(inParent.y, 20 - 25 * std::cos(0.5), 1e-9);
    EXPECT_NEAR(inParent.height, 50 * std::cos(0.5), 1e-9);
    quad->setSkewX(0);
    quad->setSkewY(-0.25);
    inParent = quad->getBounds(parent.get());
    EXPECT_NEAR(inParent.width, 100 * std::cos(0.25), 1e-9);
    EXPECT_NEAR(inParent.height, 50 + 100 * std::sin(0.25), 1e-9);
    quad->setSkewY(0);

    // A rotation goes through the transformed corners.
    quad->setPivotX(0);
    quad->setPivotY(0);
    quad->setRotation(M_PI / 2);
    inParent = quad->getBounds(parent.get());
    EXPECT_NEAR(inParent.x, -40, 1e-9);
    EXPECT_NEAR(inParent.y, 20, 1e-9);
    EXPECT_NEAR(inParent.width, 50, 1e-9);
    EXPECT_NEAR(inParent.height, 100, 1e-9);
}

TEST(Quad, CopiesItsVerticesUnchanged)
{
    Quad quad(8, 4, 0x102030);
    engine::utils::VertexData target(8);
    quad.copyVertexDataTo(target, 4);
    runtime::geom::Point p;
    target.getPosition(7, p);
    EXPECT_DOUBLE_EQ(p.x, 8);
    EXPECT_DOUBLE_EQ(p.y, 4);
    EXPECT_EQ(target.getColor(5), 0x102030u);
}
