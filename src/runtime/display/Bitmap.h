/*
 * Places an image in the display tree: the object holds a reference to a BitmapData, takes its
 * bounds from it and draws it when the tree is drawn. Several of these objects can share one
 * image.
 */
#pragma once

#include <string>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/NativeRevision.h"

namespace runtime::display {

class BitmapData;

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(Ref<BitmapData> bitmapData = nullptr, std::string pixelSnapping = "auto", bool smoothing = false);

    std::string className() const override { return "runtime.display::Bitmap"; }

    const Ref<BitmapData>& bitmapData() const { return mBitmapData; }
    void setBitmapData(Ref<BitmapData> value) { setShown(mBitmapData, std::move(value)); }
    bool smoothing() const { return mSmoothing; }
    void setSmoothing(bool value) { setShown(mSmoothing, value); }
    const std::string& pixelSnapping() const { return mPixelSnapping; }
    void setPixelSnapping(std::string value) { mPixelSnapping = std::move(value); }

    void localBounds(double& left, double& top, double& right, double& bottom) const override;
    void drawContent(BitmapData& target, const double* transform, double alpha, bool smoothing) override;

private:
    Ref<BitmapData> mBitmapData;
    std::string mPixelSnapping;
    /* Combined by "or" with the smoothing passed to drawContent, so either one turns it on. */
    bool mSmoothing;
};

}
