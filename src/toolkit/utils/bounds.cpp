#include "toolkit/utils/bounds.h"

#include <algorithm>
#include <limits>

#include "engine/utils/MatrixUtil.h"
#include "runtime/geom/Point.h"

namespace toolkit::utils {

runtime::geom::Rectangle transformedBounds(const runtime::geom::Matrix& matrix, const runtime::geom::Rectangle& local)
{
    // A scratch point shared by every call, so per-frame bounds allocate nothing.
    static runtime::geom::Point helperPoint;
    double minX = std::numeric_limits<double>::max(), maxX = -std::numeric_limits<double>::max();
    double minY = minX, maxY = maxX;
    const double corners[4][2] = { { local.x, local.y }, { local.x, local.bottom() }, { local.right(), local.y },
        { local.right(), local.bottom() } };
    for (const auto& corner : corners) {
        engine::utils::MatrixUtil::transformCoords(matrix, corner[0], corner[1], helperPoint);
        minX = std::min(minX, helperPoint.x);
        maxX = std::max(maxX, helperPoint.x);
        minY = std::min(minY, helperPoint.y);
        maxY = std::max(maxY, helperPoint.y);
    }
    return { minX, minY, maxX - minX, maxY - minY };
}

}
