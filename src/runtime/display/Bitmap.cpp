/*
 * Shows a shared BitmapData at its own size, and has empty bounds and draws nothing while that
 * image is null or disposed.
 */
#include "runtime/display/Bitmap.h"

#include "runtime/display/BitmapData.h"

namespace runtime::display {

Bitmap::Bitmap(Ref<BitmapData> bitmapData, std::string pixelSnapping, bool smoothing)
    : mBitmapData(std::move(bitmapData)), mPixelSnapping(std::move(pixelSnapping)), mSmoothing(smoothing)
{
}

void Bitmap::localBounds(double& left, double& top, double& right, double& bottom) const
{
    left = top = right = bottom = 0;
    if (mBitmapData && !mBitmapData->isDisposed()) {
        // The size getters throw on a disposed image, hence the check before them.
        right = mBitmapData->width();
        bottom = mBitmapData->height();
    }
}

void Bitmap::drawContent(BitmapData& target, const double* transform, double alpha, bool smoothing)
{
    if (mBitmapData && !mBitmapData->isDisposed())
        target.drawBitmap(*mBitmapData, transform, alpha, smoothing || mSmoothing);
}

}
