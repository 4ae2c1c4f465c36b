/*
 * Gives the tests a display object with real bounds that draws nothing, so scenes can be built
 * without textures or vertices.
 */
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/Sprite.h"
#include "engine/utils/MatrixUtil.h"

namespace engine_test {

using engine::display::DisplayObject;
using engine::display::Matrix;
using engine::display::Point;
using engine::display::Rectangle;

// A drawable rectangle of a fixed local size at the origin, like a quad without vertices.
class Box : public DisplayObject {
public:
    Box(double width = 10, double height = 10) : mW(width), mH(height) {}

    Rectangle getBounds(DisplayObject* targetSpace) override
    {
        // Maps the four corners into the target space and encloses them, so a turned box reports
        // its upright hull: 10 x 10 at 45 degrees is about 14.14 wide.
        Matrix m = getTransformationMatrix(targetSpace);
        // Start beyond any real coordinate, so the first corner replaces all four.
        double minX = 1e308, minY = 1e308, maxX = -1e308, maxY = -1e308;
        const std::pair<double, double> corners[] = { { 0.0, 0.0 }, { mW, 0.0 }, { 0.0, mH }, { mW, mH } };
        for (auto [x, y] : corners) {
            Point p = engine::utils::MatrixUtil::transformCoords(m, x, y);
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        return Rectangle(minX, minY, maxX - minX, maxY - minY);
    }
    void render(engine::core::RenderSupport&, double) override {}

private:
    double mW, mH;
};

}
