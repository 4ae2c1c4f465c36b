/*
 * Forwards measuring and painting to the Graphics each shape creates for itself; the smoothing
 * flag is ignored, as the drawing code takes no such argument.
 */
#include "runtime/display/Shape.h"

#include "runtime/display/Graphics.h"

namespace runtime::display {

Shape::Shape() : mGraphics(std::make_unique<Graphics>()) {}
Shape::~Shape() = default;

void Shape::localBounds(double& left, double& top, double& right, double& bottom) const
{
    mGraphics->bounds(left, top, right, bottom);
}

void Shape::drawContent(BitmapData& target, const double* transform, double alpha, bool)
{
    mGraphics->render(target, transform, alpha);
}

}
