#pragma once

#include "runtime/geom/Rectangle.h"

namespace engine::utils {

// Operations on rectangles that write into a caller-supplied result.
class RectangleUtil {
public:
    RectangleUtil() = delete;

    // Rectangles that only touch give a zero-sized result at the shared edge; disjoint ones
    // an emptied rectangle. Not-a-number edges propagate.
    static runtime::geom::Rectangle& intersect(const runtime::geom::Rectangle& rect1, const runtime::geom::Rectangle& rect2,
        runtime::geom::Rectangle& result);
    static runtime::geom::Rectangle intersect(const runtime::geom::Rectangle& rect1, const runtime::geom::Rectangle& rect2);

    // The rectangle's size, scaled to fit `into` when the aspect ratio is kept, centred in it.
    static runtime::geom::Rectangle& fit(const runtime::geom::Rectangle& rectangle, const runtime::geom::Rectangle& into,
        bool keepAspectRatio, runtime::geom::Rectangle& result);
    static runtime::geom::Rectangle fit(const runtime::geom::Rectangle& rectangle, const runtime::geom::Rectangle& into,
        bool keepAspectRatio = true);
};

}
