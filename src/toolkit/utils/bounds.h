#pragma once

#include "runtime/geom/Matrix.h"
#include "runtime/geom/Rectangle.h"

namespace toolkit::utils {

// The box around a local rectangle once the matrix has carried its four corners.
runtime::geom::Rectangle transformedBounds(const runtime::geom::Matrix& matrix, const runtime::geom::Rectangle& local);

}
