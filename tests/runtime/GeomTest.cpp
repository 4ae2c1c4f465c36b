/*
 * Checks the geometry types against values worked out by hand: point mapping and inversion for the
 * 2D matrix, edge rules for the rectangle, element order and inversion for the 3D matrix.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "runtime/geom/Matrix.h"
#include "runtime/geom/Matrix3D.h"
#include "runtime/geom/Rectangle.h"

using namespace runtime::geom;

TEST(Matrix, AppendedOperationsApplyAfterTheExistingOnes)
{
    Matrix m;
    // Order matters: (1, 1) moves to (11, 1) and then scales to (22, 3), while scaling first would
    // give (12, 3).
    m.translate(10, 0);
    m.scale(2, 3);
    Point p = m.transformPoint({ 1, 1 });
    EXPECT_DOUBLE_EQ(p.x, 22);
    EXPECT_DOUBLE_EQ(p.y, 3);

    Matrix r;
    r.rotate(M_PI / 2);
    p = r.transformPoint({ 1, 0 });
    EXPECT_NEAR(p.x, 0, 1e-12);
    EXPECT_NEAR(p.y, 1, 1e-12);

    Matrix inv = m;
    inv.invert();
    Point back = inv.transformPoint(m.transformPoint({ 5, -7 }));
    EXPECT_NEAR(back.x, 5, 1e-12);
    EXPECT_NEAR(back.y, -7, 1e-12);
}

TEST(Rectangle, EdgesContainmentAndIntersection)
{
    Rectangle r(0, 0, 10, 10);
    EXPECT_TRUE(r.contains(0, 0));
    // The left and top edges belong to the rectangle, the right edge does not.
    EXPECT_FALSE(r.contains(10, 5));
    r.setRight(20);
    EXPECT_EQ(r.width, 20);
    EXPECT_TRUE(Rectangle(0, 0, 10, 10).intersection({ 5, 5, 10, 10 }).equals({ 5, 5, 5, 5 }));
    EXPECT_TRUE(Rectangle(0, 0, 10, 10).intersection({ 20, 20, 1, 1 }).equals({}));
    EXPECT_TRUE(Rectangle(0, 0, 0, 5).isEmpty());
}

TEST(Matrix3D, InverseAndColumnMajorTranslation)
{
    Matrix3D m;
    m.appendScale(2, 4, 1);
    m.appendTranslation(3, 5, 0);
    EXPECT_EQ(m.rawData()[12], 3);
    EXPECT_EQ(m.rawData()[0], 2);
    Matrix3D inv = m;
    ASSERT_TRUE(inv.invert());
    inv.append(m);
    // Indices 0, 5, 10 and 15 form the diagonal, so the product must be the identity.
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(inv.rawData()[static_cast<size_t>(i)], (i % 5 == 0) ? 1 : 0, 1e-12);
}
