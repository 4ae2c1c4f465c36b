/*
 * Holds the longer arithmetic of the 2D and 3D geometry types: vector scaling, rectangle set
 * operations, affine and 4x4 products, inverses, and text output through numberToString. The
 * objects hold plain doubles and share no state. The Matrix changes here end in setTo, whose
 * by-value parameters let a formula read the old elements before they are overwritten; append and
 * prepend get the same effect from multiply, which returns a fresh array.
 */
#include <algorithm>
#include <cmath>

#include "runtime/Ecma.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Matrix3D.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"

namespace runtime::geom {

using ecma::numberToString;

void Point::normalize(double thickness)
{
    // Taken before x changes, since both divisions need the same length: (3, 4) with thickness 10
    // has len 5 and becomes (6, 8).
    double len = length();
    if (len > 0) {
        x = x / len * thickness;
        y = y / len * thickness;
    }
}

std::string Point::toString() const { return "(x=" + numberToString(x) + ", y=" + numberToString(y) + ")"; }

bool Rectangle::containsRect(const Rectangle& r) const
{
    if (r.isEmpty())
        return false;
    // Edges may coincide here, unlike in the half-open contains: (0, 0, 10, 10) holds the
    // rectangle (5, 5, 5, 5), whose right edge is 10, but not the point (10, 10).
    return r.x >= x && r.y >= y && r.right() <= right() && r.bottom() <= bottom();
}

Rectangle Rectangle::intersection(const Rectangle& r) const
{
    double l = std::max(x, r.x), t = std::max(y, r.y);
    double rr = std::min(right(), r.right()), bb = std::min(bottom(), r.bottom());
    // Rectangles that merely touch have rr == l and count as not overlapping, which intersects()
    // relies on. (0, 0, 10, 10) with (5, 5, 10, 10) gives (5, 5, 5, 5).
    if (!(rr > l) || !(bb > t))
        return {};
    return { l, t, rr - l, bb - t };
}

Rectangle Rectangle::unionWith(const Rectangle& r) const
{
    // An empty operand is left out, as its position would otherwise stretch the result: a (0, 0,
    // 0, 0) would pull the origin in.
    if (isEmpty())
        return r;
    if (r.isEmpty())
        return *this;
    double l = std::min(x, r.x), t = std::min(y, r.y);
    return { l, t, std::max(right(), r.right()) - l, std::max(bottom(), r.bottom()) - t };
}

std::string Rectangle::toString() const
{
    return "(x=" + numberToString(x) + ", y=" + numberToString(y) + ", w=" + numberToString(width) + ", h=" + numberToString(height) + ")";
}

void Matrix::concat(const Matrix& m)
{
    setTo(a * m.a + b * m.c, a * m.b + b * m.d, c * m.a + d * m.c, c * m.b + d * m.d, tx * m.a + ty * m.c + m.tx,
        tx * m.b + ty * m.d + m.ty);
}

void Matrix::scale(double sx, double sy) { setTo(a * sx, b * sy, c * sx, d * sy, tx * sx, ty * sy); }

void Matrix::rotate(double angle)
{
    double cs = std::cos(angle), sn = std::sin(angle);
    concat(Matrix(cs, sn, -sn, cs, 0, 0));
}

void Matrix::invert()
{
    double det = a * d - b * c;
    if (det == 0) {
        setTo(0, 0, 0, 0, -tx, -ty);
        return;
    }
    double na = d / det, nb = -b / det, nc = -c / det, nd = a / det;
    // The new translation undoes the old one through the inverted linear part, so it needs na to
    // nd first: scale 2 with tx 6 gives na 0.5 and tx -3.
    setTo(na, nb, nc, nd, -(na * tx + nc * ty), -(nb * tx + nd * ty));
}

void Matrix::createBox(double scaleX, double scaleY, double rotation, double ptx, double pty)
{
    double cs = std::cos(rotation), sn = std::sin(rotation);
    // Equals identity, rotate, scale, then translate, so the scale acts along the outer axes after
    // the turn.
    setTo(scaleX * cs, scaleY * sn, -scaleX * sn, scaleY * cs, ptx, pty);
}

std::string Matrix::toString() const
{
    return "(a=" + numberToString(a) + ", b=" + numberToString(b) + ", c=" + numberToString(c) + ", d=" + numberToString(d)
        + ", tx=" + numberToString(tx) + ", ty=" + numberToString(ty) + ")";
}

void Matrix3D::identity()
{
    mRaw.fill(0);
    mRaw[0] = mRaw[5] = mRaw[10] = mRaw[15] = 1;
}

void Matrix3D::copyRawDataFrom(std::span<const double> raw, size_t index, bool transposed)
{
    for (size_t i = 0; i < 16 && index + i < raw.size(); ++i)
        mRaw[i] = raw[index + i];
    if (transposed)
        transpose();
}

void Matrix3D::copyRawDataTo(std::span<double> out, size_t index, bool transposed) const
{
    Matrix3D m = *this;
    if (transposed)
        m.transpose();
    for (size_t i = 0; i < 16 && index + i < out.size(); ++i)
        out[index + i] = m.mRaw[i];
}

namespace {
// Column-major product: result = lhs * rhs (rhs applies first).
std::array<double, 16> multiply(const std::array<double, 16>& lhs, const std::array<double, 16>& rhs)
{
    std::array<double, 16> r {};
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            double s = 0;
            for (int k = 0; k < 4; ++k)
                s += lhs[k * 4 + row] * rhs[col * 4 + k];
            r[col * 4 + row] = s;
        }
    }
    return r;
}
}

// append and prepend differ in operand order alone. With this a scale by 2 and the argument a move
// by 5 along x, the point x = 1 goes to 7 after append and to 12 after prepend.
void Matrix3D::append(const Matrix3D& then) { mRaw = multiply(then.mRaw, mRaw); }

void Matrix3D::prepend(const Matrix3D& first) { mRaw = multiply(mRaw, first.mRaw); }

void Matrix3D::appendTranslation(double x, double y, double z)
{
    Matrix3D t;
    t.mRaw[12] = x, t.mRaw[13] = y, t.mRaw[14] = z;
    append(t);
}

void Matrix3D::appendScale(double x, double y, double z)
{
    Matrix3D s;
    s.mRaw[0] = x, s.mRaw[5] = y, s.mRaw[10] = z;
    append(s);
}

void Matrix3D::transpose()
{
    // Visits the pairs above the diagonal once; going over the full grid would swap each pair
    // back.
    for (int r = 0; r < 4; ++r) {
        for (int c = r + 1; c < 4; ++c)
            std::swap(mRaw[c * 4 + r], mRaw[r * 4 + c]);
    }
}

double Matrix3D::determinant() const
{
    // Expands by 2x2 minors: s0 to s5 come from elements 0 to 7, c0 to c5 from 8 to 15, and each s
    // is multiplied by its complementary c.
    const auto& m = mRaw;
    double s0 = m[0] * m[5] - m[4] * m[1], s1 = m[0] * m[6] - m[4] * m[2], s2 = m[0] * m[7] - m[4] * m[3];
    double s3 = m[1] * m[6] - m[5] * m[2], s4 = m[1] * m[7] - m[5] * m[3], s5 = m[2] * m[7] - m[6] * m[3];
    double c5 = m[10] * m[15] - m[14] * m[11], c4 = m[9] * m[15] - m[13] * m[11], c3 = m[9] * m[14] - m[13] * m[10];
    double c2 = m[8] * m[15] - m[12] * m[11], c1 = m[8] * m[14] - m[12] * m[10], c0 = m[8] * m[13] - m[12] * m[9];
    return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
}

bool Matrix3D::invert()
{
    const auto& m = mRaw;
    double s0 = m[0] * m[5] - m[4] * m[1], s1 = m[0] * m[6] - m[4] * m[2], s2 = m[0] * m[7] - m[4] * m[3];
    double s3 = m[1] * m[6] - m[5] * m[2], s4 = m[1] * m[7] - m[5] * m[3], s5 = m[2] * m[7] - m[6] * m[3];
    double c5 = m[10] * m[15] - m[14] * m[11], c4 = m[9] * m[15] - m[13] * m[11], c3 = m[9] * m[14] - m[13] * m[10];
    double c2 = m[8] * m[15] - m[12] * m[11], c1 = m[8] * m[14] - m[12] * m[10], c0 = m[8] * m[13] - m[12] * m[9];
    double det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // Refusing here leaves the matrix unchanged, so a caller has to check the result.
    if (det == 0 || !std::isfinite(det))
        return false;
    double inv = 1 / det;
    // m refers to mRaw, so the adjugate over det is gathered in r and stored once complete.
    std::array<double, 16> r;
    r[0] = (m[5] * c5 - m[6] * c4 + m[7] * c3) * inv;
    r[1] = (-m[1] * c5 + m[2] * c4 - m[3] * c3) * inv;
    r[2] = (m[13] * s5 - m[14] * s4 + m[15] * s3) * inv;
    r[3] = (-m[9] * s5 + m[10] * s4 - m[11] * s3) * inv;
    r[4] = (-m[4] * c5 + m[6] * c2 - m[7] * c1) * inv;
    r[5] = (m[0] * c5 - m[2] * c2 + m[3] * c1) * inv;
    r[6] = (-m[12] * s5 + m[14] * s2 - m[15] * s1) * inv;
    r[7] = (m[8] * s5 - m[10] * s2 + m[11] * s1) * inv;
    r[8] = (m[4] * c4 - m[5] * c2 + m[7] * c0) * inv;
    r[9] = (-m[0] * c4 + m[1] * c2 - m[3] * c0) * inv;
    r[10] = (m[12] * s4 - m[13] * s2 + m[15] * s0) * inv;
    r[11] = (-m[8] * s4 + m[9] * s2 - m[11] * s0) * inv;
    r[12] = (-m[4] * c3 + m[5] * c1 - m[6] * c0) * inv;
    r[13] = (m[0] * c3 - m[1] * c1 + m[2] * c0) * inv;
    r[14] = (-m[12] * s3 + m[13] * s1 - m[14] * s0) * inv;
    r[15] = (m[8] * s3 - m[9] * s1 + m[10] * s0) * inv;
    mRaw = r;
    return true;
}

}
