/*
 * Checks the 2D matrix and rectangle helpers against hand-worked numbers and against equivalent
 * operations of the matrix class. Results that pass through sines or products are compared within
 * 1e-12 by expectNear, while rectangles made of small whole numbers are compared exactly by
 * expectRect. The prepend tests rest on one another: prependMatrix is first checked by mapping a
 * point, then serves as the reference for the scale, rotation and skew forms.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/utils/MatrixUtil.h"
#include "engine/utils/RectangleUtil.h"

using engine::utils::MatrixUtil;
using engine::utils::RectangleUtil;
using runtime::geom::Matrix;
using runtime::geom::Matrix3D;
using runtime::geom::Point;
using runtime::geom::Rectangle;

namespace {

void expectNear(const Matrix& m, const Matrix& e)
{
    EXPECT_NEAR(m.a, e.a, 1e-12);
    EXPECT_NEAR(m.b, e.b, 1e-12);
    EXPECT_NEAR(m.c, e.c, 1e-12);
    EXPECT_NEAR(m.d, e.d, 1e-12);
    EXPECT_NEAR(m.tx, e.tx, 1e-12);
    EXPECT_NEAR(m.ty, e.ty, 1e-12);
}

void expectRect(const Rectangle& r, double x, double y, double w, double h)
{
    EXPECT_EQ(r.x, x);
    EXPECT_EQ(r.y, y);
    EXPECT_EQ(r.width, w);
    EXPECT_EQ(r.height, h);
}

}

TEST(MatrixUtil, TransformCoords)
{
    Point p = MatrixUtil::transformCoords(Matrix(), 3, 4);
    EXPECT_EQ(p.x, 3);
    EXPECT_EQ(p.y, 4);
    Point into;
    // The scale applies before the offset: 2 * 1 + 10 = 12 and 3 * 1 + 20 = 23. The returned
    // reference is the caller's own point, so no new one is made.
    Point& same = MatrixUtil::transformCoords(Matrix(2, 0, 0, 3, 10, 20), 1, 1, into);
    EXPECT_EQ(&same, &into);
    EXPECT_EQ(into.x, 12);
    EXPECT_EQ(into.y, 23);
}

TEST(MatrixUtil, SkewOfZeroIsNothingAndEqualSkewsRotate)
{
    Matrix m(1, 2, 3, 4, 5, 6);
    MatrixUtil::skew(m, 0, 0);
    expectNear(m, Matrix(1, 2, 3, 4, 5, 6));

    // A matrix that is not the identity is used so that all six numbers take part, the offsets
    // included.
    Matrix skewed(1, 2, 3, 4, 5, 6);
    MatrixUtil::skew(skewed, 0.7, 0.7);
    Matrix rotated(1, 2, 3, 4, 5, 6);
    rotated.rotate(0.7);
    expectNear(skewed, rotated);
}

TEST(MatrixUtil, PrependOperationsActFirst)
{
    Matrix scaled;
    scaled.scale(2, 2);
    // The translation acts before the scale and is doubled by it: 5 and 7 become 10 and 14.
    // Appended instead, it would stay 5 and 7.
    MatrixUtil::prependTranslation(scaled, 5, 7);
    EXPECT_EQ(scaled.tx, 10);
    EXPECT_EQ(scaled.ty, 14);

    Matrix m(1, 0.5, -0.3, 2, 4, -1);
    const Matrix p(0.8, 0.1, 0.2, 1.5, -3, 2);
    Matrix combined = m;
    MatrixUtil::prependMatrix(combined, p);
    // Mapping through p and then m must equal one mapping through the combined matrix, which pins
    // the order of the product.
    Point viaP = MatrixUtil::transformCoords(p, 2, 3);
    Point expected = MatrixUtil::transformCoords(m, viaP.x, viaP.y);
    Point actual = MatrixUtil::transformCoords(combined, 2, 3);
    EXPECT_NEAR(actual.x, expected.x, 1e-12);
    EXPECT_NEAR(actual.y, expected.y, 1e-12);

    // Prepending scale, rotation and skew equals prepending their matrices.
    Matrix byScale = m, byRotation = m, bySkew = m;
    MatrixUtil::prependScale(byScale, 2, 3);
    MatrixUtil::prependRotation(byRotation, 0.4);
    MatrixUtil::prependSkew(bySkew, 0.2, 0.5);
    Matrix scale, rotation, skew;
    scale.scale(2, 3);
    rotation.rotate(0.4);
    MatrixUtil::skew(skew, 0.2, 0.5);
    Matrix e1 = m, e2 = m, e3 = m;
    MatrixUtil::prependMatrix(e1, scale);
    MatrixUtil::prependMatrix(e2, rotation);
    MatrixUtil::prependMatrix(e3, skew);
    expectNear(byScale, e1);
    expectNear(byRotation, e2);
    expectNear(bySkew, e3);
}

TEST(MatrixUtil, ConvertTo3DKeepsTheIdentityElsewhereAndResultsIndependent)
{
    Matrix3D first = MatrixUtil::convertTo3D(Matrix(2, 3, 4, 5, 6, 7));
    Matrix3D second;
    // A second conversion into another matrix must leave the first result alone, which a shared
    // buffer would not.
    MatrixUtil::convertTo3D(Matrix(), second);
    const auto& raw = first.rawData();
    EXPECT_EQ(raw[0], 2);
    EXPECT_EQ(raw[1], 3);
    EXPECT_EQ(raw[4], 4);
    EXPECT_EQ(raw[5], 5);
    EXPECT_EQ(raw[12], 6);
    EXPECT_EQ(raw[13], 7);
    EXPECT_EQ(raw[10], 1);
    EXPECT_EQ(raw[15], 1);
    EXPECT_EQ(second.rawData()[0], 1);
    EXPECT_EQ(second.rawData()[12], 0);
}

TEST(RectangleUtil, Intersect)
{
    expectRect(RectangleUtil::intersect(Rectangle(0, 0, 10, 10), Rectangle(5, 5, 10, 10)), 5, 5, 5, 5);
    // Rectangles that only touch give a strip of zero width at the shared edge, not the all-zero
    // rectangle of disjoint ones.
    expectRect(RectangleUtil::intersect(Rectangle(0, 0, 10, 10), Rectangle(10, 0, 5, 5)), 10, 0, 0, 5);
    // Filled with other numbers first, to show that a miss overwrites all four fields.
    Rectangle out(1, 2, 3, 4);
    RectangleUtil::intersect(Rectangle(0, 0, 10, 10), Rectangle(20, 20, 5, 5), out);
    expectRect(out, 0, 0, 0, 0);
    Rectangle nan = RectangleUtil::intersect(Rectangle(NAN, 0, 10, 10), Rectangle(0, 0, 5, 5));
    EXPECT_TRUE(std::isnan(nan.x));
}

TEST(RectangleUtil, FitCentresAndKeepsTheRatioWhenAsked)
{
    // The smaller of 200 / 100 and 200 / 50 is the scale, 2. The height becomes 100 and is centred
    // at (200 - 100) / 2 = 50.
    expectRect(RectangleUtil::fit(Rectangle(0, 0, 100, 50), Rectangle(0, 0, 200, 200)), 0, 50, 200, 100);
    expectRect(RectangleUtil::fit(Rectangle(0, 0, 100, 50), Rectangle(0, 0, 200, 200), false), 50, 75, 100, 50);
    Rectangle zero = RectangleUtil::fit(Rectangle(0, 0, 0, 0), Rectangle(0, 0, 10, 10));
    EXPECT_TRUE(std::isnan(zero.width) || std::isinf(zero.width));
}
