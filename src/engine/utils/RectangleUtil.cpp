/*
 * Computes the overlap of two rectangles and the centred placement of one within another. The
 * value-returning overloads run the same code on a local rectangle. Inputs are read in full before
 * the result is written, so the result may be one of the inputs.
 */
#include "engine/utils/RectangleUtil.h"

#include "runtime/Ecma.h"

namespace engine::utils {

using runtime::geom::Rectangle;

Rectangle& RectangleUtil::intersect(const Rectangle& rect1, const Rectangle& rect2, Rectangle& result)
{
    const double left = runtime::ecma::mathMax(rect1.x, rect2.x);
    const double right = runtime::ecma::mathMin(rect1.right(), rect2.right());
    const double top = runtime::ecma::mathMax(rect1.y, rect2.y);
    const double bottom = runtime::ecma::mathMin(rect1.bottom(), rect2.bottom());
    // Strictly greater, so touching edges still count as an overlap. (0, 0, 10, 10) and (5, 5, 10,
    // 10) give (5, 5, 5, 5).
    if (left > right || top > bottom)
        result.setEmpty();
    else
        result.setTo(left, top, right - left, bottom - top);
    return result;
}

Rectangle RectangleUtil::intersect(const Rectangle& rect1, const Rectangle& rect2)
{
    Rectangle result;
    return intersect(rect1, rect2, result);
}

Rectangle& RectangleUtil::fit(const Rectangle& rectangle, const Rectangle& into, bool keepAspectRatio, Rectangle& result)
{
    double width = rectangle.width;
    double height = rectangle.height;
    if (keepAspectRatio) {
        const double factorX = into.width / width;
        const double factorY = into.height / height;
        // The smaller factor keeps both sides inside: 200x100 into 100x100 at the origin has
        // factors 0.5 and 1, giving 100x50 at (0, 25).
        const double factor = factorX < factorY ? factorX : factorY;
        width *= factor;
        height *= factor;
    }
    // Without the aspect ratio kept, the size is unchanged, so a larger rectangle sticks out
    // equally on opposite sides.
    result.setTo(into.x + (into.width - width) * 0.5, into.y + (into.height - height) * 0.5, width, height);
    return result;
}

Rectangle RectangleUtil::fit(const Rectangle& rectangle, const Rectangle& into, bool keepAspectRatio)
{
    Rectangle result;
    return fit(rectangle, into, keepAspectRatio, result);
}

}
