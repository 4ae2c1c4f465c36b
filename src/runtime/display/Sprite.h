/*
 * Declares a container that owns one Graphics beside its children, and overrides measuring and
 * painting to take it into account.
 */
#pragma once

#include <memory>

#include "runtime/display/DisplayObjectContainer.h"

namespace runtime::display {

class Graphics;

// A native container with its own vector drawing (the overlay above the GPU layer).
class Sprite : public DisplayObjectContainer {
public:
    Sprite();
    // Kept out of the header, where Graphics is only declared and could not be deleted.
    ~Sprite() override;

    std::string className() const override { return "runtime.display::Sprite"; }

    Graphics& graphics() { return *mGraphics; }
    bool buttonMode() const { return mButtonMode; }
    // Only stores the flag; neither the bounds nor the drawing depends on it.
    void setButtonMode(bool value) { mButtonMode = value; }

    void localBounds(double& left, double& top, double& right, double& bottom) const override;
    void drawContent(BitmapData& target, const double* transform, double alpha, bool smoothing) override;

private:
    std::unique_ptr<Graphics> mGraphics;
    bool mButtonMode = false;
};

}
