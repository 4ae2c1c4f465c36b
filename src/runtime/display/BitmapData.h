#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/Object.h"
#include "runtime/Forward.h"

namespace runtime::display {

class DisplayObject;

// A pixel image. Pixels are kept as 32-bit ARGB with the colour premultiplied by alpha, as
// the platform keeps them: a pixel written with alpha 0 reads back as 0, and partly
// transparent colours round. Colours passed in and out are unmultiplied ARGB.
class BitmapData : public Object {
public:
    // Sizes below 1 or above 8192 (or more than 16,777,216 pixels) raise ArgumentError.
    BitmapData(int width, int height, bool transparent = true, uint32_t fillColor = 0xFFFFFFFF);

    std::string className() const override { return "runtime.display::BitmapData"; }

    // Every use after dispose raises ArgumentError.
    int width() const;
    int height() const;
    bool transparent() const { return mTransparent; }
    geom::Rectangle rect() const;

    uint32_t getPixel(int x, int y) const;
    uint32_t getPixel32(int x, int y) const;
    void setPixel(int x, int y, uint32_t color);
    void setPixel32(int x, int y, uint32_t color);

    void fillRect(const geom::Rectangle& rect, uint32_t color);
    // mergeAlpha false replaces the destination pixels; true blends the source over them.
    void copyPixels(const BitmapData& sourceBitmapData, const geom::Rectangle& sourceRect, const geom::Point& destPoint,
        const BitmapData* alphaBitmapData = nullptr, const geom::Point* alphaPoint = nullptr, bool mergeAlpha = false);

    // Big-endian ARGB bytes, unmultiplied, row by row.
    Ref<utils::ByteArray> getPixels(const geom::Rectangle& rect) const;
    // Reads from the array's position; too few bytes raise EOFError (pixels read so far stay).
    void setPixels(const geom::Rectangle& rect, utils::ByteArray& inputByteArray);
    std::vector<uint32_t> getVector(const geom::Rectangle& rect) const;
    void setVector(const geom::Rectangle& rect, const std::vector<uint32_t>& inputVector);

    // Draws a bitmap or a display object (with its children) through `matrix` (identity
    // when null), clipped to clipRect, blended over the pixels ("normal" blending).
    // A colour transform is not supported and raises ArgumentError.
    void draw(const BitmapData& source, const geom::Matrix* matrix = nullptr, const geom::ColorTransform* colorTransform = nullptr,
        const std::string& blendMode = {}, const geom::Rectangle* clipRect = nullptr, bool smoothing = false);
    void draw(DisplayObject& source, const geom::Matrix* matrix = nullptr, const geom::ColorTransform* colorTransform = nullptr,
        const std::string& blendMode = {}, const geom::Rectangle* clipRect = nullptr, bool smoothing = false);

    Ref<BitmapData> clone() const;
    void lock() {}
    void unlock() {}
    void dispose();
    bool isDisposed() const { return mDisposed; }
    // Raised by every write to the pixels, so a drawing of them knows when it is stale.
    uint64_t revision() const { return mRevision; }

    // Internal: premultiplied ARGB words, row by row from the top. Writable access counts
    // as a change of the pixels.
    uint32_t* pixels()
    {
        ++mRevision;
        return mPixels.data();
    }
    const uint32_t* pixels() const { return mPixels.data(); }
    // Internal: draws `source` through the affine transform (a, b, c, d, tx, ty) into the
    // integer clip (x0, y0)-(x1, y1), scaled by alpha.
    void drawBitmap(const BitmapData& source, const double* transform, double alpha, bool smoothing, int clipX0 = 0,
        int clipY0 = 0, int clipX1 = 1 << 30, int clipY1 = 1 << 30);
    // Internal: premultiplied RGBA bytes (the GPU upload form) of the top-left w by h region.
    std::vector<uint8_t> toRgba(int w, int h) const;
    // The same into a buffer the caller keeps, so a per-frame copy allocates nothing.
    void toRgba(int w, int h, std::vector<uint8_t>& out) const;

private:
    void requireLive() const;
    std::vector<uint32_t> mPixels;
    int mWidth;
    int mHeight;
    bool mTransparent;
    bool mDisposed = false;
    uint64_t mRevision = 0;
};

}
