#pragma once

#include "runtime/geom/Matrix.h"
#include "runtime/geom/Matrix3D.h"
#include "runtime/geom/Point.h"

namespace engine::utils {

// Operations on 2D matrices. Each writes into the result the caller passes, so per-frame
// callers allocate nothing; "prepend" makes the given operation act before the matrix.
class MatrixUtil {
public:
    MatrixUtil() = delete;

    // The 4x4 form the GPU needs; elements other than 0, 1, 4, 5, 12, 13 are the identity's.
    static runtime::geom::Matrix3D& convertTo3D(const runtime::geom::Matrix& matrix, runtime::geom::Matrix3D& result);
    static runtime::geom::Matrix3D convertTo3D(const runtime::geom::Matrix& matrix);

    static runtime::geom::Point& transformCoords(const runtime::geom::Matrix& matrix, double x, double y, runtime::geom::Point& result);
    static runtime::geom::Point transformCoords(const runtime::geom::Matrix& matrix, double x, double y);

    // Appends a skew, like concat with (cos skewY, sin skewY, -sin skewX, cos skewX, 0, 0).
    static void skew(runtime::geom::Matrix& matrix, double skewX, double skewY);
    // base becomes: apply `prepended` first, then the old base.
    static void prependMatrix(runtime::geom::Matrix& base, const runtime::geom::Matrix& prepended)
    {
        multiply(base, prepended, base);
    }
    // result becomes `prepended` followed by `base` (result may be either of them).
    static void multiply(const runtime::geom::Matrix& base, const runtime::geom::Matrix& prepended,
        runtime::geom::Matrix& result)
    {
        result = product(base, prepended);
    }
    // base times prepended, as a new matrix.
    static runtime::geom::Matrix product(const runtime::geom::Matrix& base, const runtime::geom::Matrix& prepended)
    {
        const auto& m = base;
        const auto& p = prepended;
        return { m.a * p.a + m.c * p.b, m.b * p.a + m.d * p.b, m.a * p.c + m.c * p.d, m.b * p.c + m.d * p.d,
            m.tx + m.a * p.tx + m.c * p.ty, m.ty + m.b * p.tx + m.d * p.ty };
    }
    static void prependTranslation(runtime::geom::Matrix& matrix, double dx, double dy);
    static void prependScale(runtime::geom::Matrix& matrix, double sx, double sy);
    static void prependRotation(runtime::geom::Matrix& matrix, double angle);
    static void prependSkew(runtime::geom::Matrix& matrix, double skewX, double skewY);
};

}
