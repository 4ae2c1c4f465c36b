/*
 * Combines a container's own vector drawing with its children when measuring, but paints only the
 * drawing in drawContent.
 */
#include "runtime/display/Sprite.h"

#include <algorithm>

#include "runtime/display/Graphics.h"

namespace runtime::display {

Sprite::Sprite() : mGraphics(std::make_unique<Graphics>()) {}
Sprite::~Sprite() = default;

void Sprite::localBounds(double& left, double& top, double& right, double& bottom) const
{
    DisplayObjectContainer::localBounds(left, top, right, bottom);
    if (mGraphics->empty())
        return;
    double l, t, r, b;
    mGraphics->bounds(l, t, r, b);
    // Without children the drawing alone decides, so the container's result is replaced, not
    // merged. Otherwise the two are joined: children spanning 10 to 50 and a drawing spanning 0 to
    // 20 give 0 to 50.
    if (numChildren() == 0) {
        left = l, top = t, right = r, bottom = b;
        return;
    }
    left = std::min(left, l), top = std::min(top, t), right = std::max(right, r), bottom = std::max(bottom, b);
}

void Sprite::drawContent(BitmapData& target, const double* transform, double alpha, bool)
{
    mGraphics->render(target, transform, alpha);
}

}
