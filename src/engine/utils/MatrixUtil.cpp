/*
 * Does the arithmetic of 2D affine matrices, where a point maps to (a*x + c*y + tx, b*x + d*y +
 * ty). The prepend functions multiply on the side of the incoming point, so apart from
 * prependTranslation they leave tx and ty alone, while skew acts on the finished result and
 * changes the translation too. Angles are in radians.
 */
#include "engine/utils/MatrixUtil.h"

#include <array>
#include <cmath>

namespace engine::utils {

using runtime::geom::Matrix;
using runtime::geom::Matrix3D;
using runtime::geom::Point;

namespace {

// One array serves all conversions. convertTo3D rewrites the same six elements each time, so
// nothing of an earlier matrix remains and the other ten keep their identity values.
std::array<double, 16>& rawData()
{
    static std::array<double, 16> data { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 };
    return data;
}

}

Matrix3D& MatrixUtil::convertTo3D(const Matrix& matrix, Matrix3D& result)
{
    auto& raw = rawData();
    raw[0] = matrix.a;
    raw[1] = matrix.b;
    raw[4] = matrix.c;
    raw[5] = matrix.d;
    raw[12] = matrix.tx;
    raw[13] = matrix.ty;
    result.copyRawDataFrom(raw);
    return result;
}

Matrix3D MatrixUtil::convertTo3D(const Matrix& matrix)
{
    Matrix3D result;
    convertTo3D(matrix, result);
    return result;
}

// With a = d = 2, b = c = 0, tx = 10 and ty = 5, the point (3, 4) becomes (16, 13).
Point& MatrixUtil::transformCoords(const Matrix& matrix, double x, double y, Point& result)
{
    result.x = matrix.a * x + matrix.c * y + matrix.tx;
    result.y = matrix.d * y + matrix.b * x + matrix.ty;
    return result;
}

Point MatrixUtil::transformCoords(const Matrix& matrix, double x, double y)
{
    Point result;
    transformCoords(matrix, x, y, result);
    return result;
}

void MatrixUtil::skew(Matrix& m, double skewX, double skewY)
{
    const double sinX = std::sin(skewX), cosX = std::cos(skewX);
    const double sinY = std::sin(skewY), cosY = std::cos(skewY);
    // All six arguments are computed from the old fields before setTo runs; assigning field by
    // field would mix old and new values.
    m.setTo(m.a * cosY - m.b * sinX, m.a * sinY + m.b * cosX, m.c * cosY - m.d * sinX, m.c * sinY + m.d * cosX,
        m.tx * cosY - m.ty * sinX, m.tx * sinY + m.ty * cosX);
}

void MatrixUtil::prependTranslation(Matrix& m, double dx, double dy)
{
    // The offset is in the matrix's own input space: with a = 2 and c = 0, a dx of 5 moves tx by
    // 10.
    m.tx += m.a * dx + m.c * dy;
    m.ty += m.b * dx + m.d * dy;
}

void MatrixUtil::prependScale(Matrix& m, double sx, double sy)
{
    m.setTo(m.a * sx, m.b * sx, m.c * sy, m.d * sy, m.tx, m.ty);
}

void MatrixUtil::prependRotation(Matrix& m, double angle)
{
    const double sin = std::sin(angle), cos = std::cos(angle);
    m.setTo(m.a * cos + m.c * sin, m.b * cos + m.d * sin, m.c * cos - m.a * sin, m.d * cos - m.b * sin, m.tx, m.ty);
}

// Equal angles give the same result as prependRotation.
void MatrixUtil::prependSkew(Matrix& m, double skewX, double skewY)
{
    const double sinX = std::sin(skewX), cosX = std::cos(skewX);
    const double sinY = std::sin(skewY), cosY = std::cos(skewY);
    m.setTo(m.a * cosY + m.c * sinY, m.b * cosY + m.d * sinY, m.c * cosX - m.a * sinX, m.d * cosX - m.b * sinX, m.tx, m.ty);
}

}
