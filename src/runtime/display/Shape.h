/*
 * Declares a display object whose own picture is one privately owned Graphics, which callers edit
 * through graphics() and the overrides measure and paint.
 */
#pragma once

#include <memory>

#include "runtime/display/DisplayObject.h"

namespace runtime::display {

class Graphics;

// Vector drawing, rasterised in software.
class Shape : public DisplayObject {
public:
    Shape();
    // Defined in the source file because deleting through unique_ptr needs the full type of
    // Graphics.
    ~Shape() override;

    std::string className() const override { return "runtime.display::Shape"; }

    Graphics& graphics() { return *mGraphics; }

    void localBounds(double& left, double& top, double& right, double& bottom) const override;
    void drawContent(BitmapData& target, const double* transform, double alpha, bool smoothing) override;

private:
    std::unique_ptr<Graphics> mGraphics;
};

}
