#pragma once

#include <string>

#include "runtime/display/NativeRevision.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/Forward.h"

namespace runtime::display {

class BitmapData;
class DisplayObjectContainer;
class Stage;

// A node of the native display list (the overlay above the GPU layer, bitmaps, shapes,
// native text). Native objects are drawn in software.
class DisplayObject : public events::EventDispatcher {
public:
    std::string className() const override { return "runtime.display::DisplayObject"; }

    const std::string& name() const { return mName; }
    void setName(std::string value) { mName = std::move(value); }
    double x() const { return mX; }
    void setX(double value) { setShown(mX, value); }
    double y() const { return mY; }
    void setY(double value) { setShown(mY, value); }
    double scaleX() const { return mScaleX; }
    void setScaleX(double value) { setShown(mScaleX, value); }
    double scaleY() const { return mScaleY; }
    void setScaleY(double value) { setShown(mScaleY, value); }
    double alpha() const { return mAlpha; }
    void setAlpha(double value) { setShown(mAlpha, value); }
    bool visible() const { return mVisible; }
    void setVisible(bool value) { setShown(mVisible, value); }

    // Size in the parent's space (the local content bounds times the scale).
    virtual double width() const;
    virtual void setWidth(double value);
    virtual double height() const;
    virtual void setHeight(double value);

    DisplayObjectContainer* parent() const { return mParent; }
    // The native stage this object is on, or null.
    Stage* stage() const;

    // Local content bounds: (left, top, right, bottom); empty content gives all zero.
    virtual void localBounds(double& left, double& top, double& right, double& bottom) const;

    // Draws the object's own content (not its children) into `target`, through the
    // affine transform (a, b, c, d, tx, ty) from local to target pixels.
    virtual void drawContent(BitmapData& target, const double* transform, double alpha, bool smoothing);
    // Draws the object and its visible children.
    void drawTree(BitmapData& target, const double* transform, double alpha, bool smoothing);

    // Bubbles native events through the parent chain.
    bool dispatchEvent(events::Event& event) override;
    using EventDispatcher::dispatchEvent;

protected:
    friend class DisplayObjectContainer;
    DisplayObjectContainer* mParent = nullptr;

private:
    std::string mName;
    double mX = 0;
    double mY = 0;
    double mScaleX = 1;
    double mScaleY = 1;
    double mAlpha = 1;
    bool mVisible = true;
};

}
