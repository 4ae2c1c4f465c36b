/*
 * Reads, writes and blends an image held as one vector of premultiplied words, where pixel (x, y)
 * sits at y * mWidth + x. Colours go through premultiply on the way in and unpremultiply on the
 * way out, while copying and drawing stay in the premultiplied form. Rectangles are cut to the
 * image by clip before the loops index with them. A bitmap source goes straight to drawBitmap, and
 * a display object gets there through drawTree and a Bitmap's drawContent. dispose empties the
 * vector but leaves the size, so requireLive has to run before pixels are indexed.
 */
#include "runtime/display/BitmapData.h"

#include <algorithm>
#include <cmath>

#include "runtime/Errors.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Pixels.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/utils/ByteArray.h"

namespace runtime::display {

using namespace pixels;

namespace {

constexpr int MAX_SIDE = 8192;
// A limit of its own: 8192 by 8192 would pass the side check but has 67,108,864 pixels, while 4096
// by 4096 just fits.
constexpr int64_t MAX_PIXELS = 16777216;

struct Span {
    int x0, y0, x1, y1;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// Rounds down, so -0.5 becomes -1, and takes NaN as 0. The clamp keeps the cast defined and lets
// two results be added in an int, as clip does.
int toPixel(double v)
{
    if (std::isnan(v))
        return 0;
    return static_cast<int>(std::clamp(std::floor(v), -1e9, 1e9));
}

// Position and size are rounded down separately: x 1.6 with width 2.6 covers columns 1 to 2 (x1 is
// 3). A rectangle outside the image gives an end at or before its start, so loops over it do not
// run.
Span clip(const geom::Rectangle& r, int width, int height)
{
    Span s { toPixel(r.x), toPixel(r.y), toPixel(r.x) + toPixel(r.width), toPixel(r.y) + toPixel(r.height) };
    s.x0 = std::max(s.x0, 0);
    s.y0 = std::max(s.y0, 0);
    s.x1 = std::min(s.x1, width);
    s.y1 = std::min(s.y1, height);
    return s;
}

}

BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fillColor)
    : mWidth(width), mHeight(height), mTransparent(transparent)
{
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE || int64_t(width) * height > MAX_PIXELS)
        throw ArgumentError("Invalid BitmapData.", 2015);
    // Alpha is set before premultiplying; with alpha 0 the colour itself would be lost.
    if (!transparent)
        fillColor |= 0xFF000000;
    mPixels.assign(static_cast<size_t>(width) * height, premultiply(fillColor));
}

void BitmapData::requireLive() const
{
    if (mDisposed)
        throw ArgumentError("Invalid BitmapData.", 2015);
}

int BitmapData::width() const
{
    requireLive();
    return mWidth;
}

int BitmapData::height() const
{
    requireLive();
    return mHeight;
}

geom::Rectangle BitmapData::rect() const
{
    requireLive();
    return { 0, 0, static_cast<double>(mWidth), static_cast<double>(mHeight) };
}

uint32_t BitmapData::getPixel32(int x, int y) const
{
    requireLive();
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight)
        return 0;
    return unpremultiply(mPixels[static_cast<size_t>(y) * mWidth + x]);
}

uint32_t BitmapData::getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }

void BitmapData::setPixel32(int x, int y, uint32_t color)
{
    requireLive();
    // Counted before the range check, so the revision can rise although no pixel changed.
    ++mRevision;
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight)
        return;
    if (!mTransparent)
        color |= 0xFF000000;
    mPixels[static_cast<size_t>(y) * mWidth + x] = premultiply(color);
}

void BitmapData::setPixel(int x, int y, uint32_t color)
{
    requireLive();
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight)
        return;
    // The stored alpha is kept: over a pixel of alpha 0x80, colour 0x123456 is passed on as
    // 0x80123456. A fully transparent pixel therefore stays 0 in a transparent image.
    uint32_t alpha = mPixels[static_cast<size_t>(y) * mWidth + x] >> 24;
    setPixel32(x, y, (alpha << 24) | (color & 0xFFFFFF));
}

void BitmapData::fillRect(const geom::Rectangle& rect, uint32_t color)
{
    requireLive();
    ++mRevision;
    if (!mTransparent)
        color |= 0xFF000000;
    uint32_t pm = premultiply(color);
    Span s = clip(rect, mWidth, mHeight);
    for (int y = s.y0; y < s.y1; ++y)
        std::fill_n(mPixels.begin() + static_cast<ptrdiff_t>(y) * mWidth + s.x0, std::max(0, s.x1 - s.x0), pm);
}

void BitmapData::copyPixels(const BitmapData& source, const geom::Rectangle& sourceRect, const geom::Point& destPoint,
    const BitmapData* alphaBitmapData, const geom::Point* alphaPoint, bool mergeAlpha)
{
    requireLive();
    ++mRevision;
    source.requireLive();
    Span src = clip(sourceRect, source.mWidth, source.mHeight);
    // Clipping the source moves the destination by the same amount.
    int dx = toPixel(destPoint.x) + (src.x0 - toPixel(sourceRect.x));
    // For example, a source y of -2 is clipped to 0, so a destination y of 5 becomes 7.
    int dy = toPixel(destPoint.y) + (src.y0 - toPixel(sourceRect.y));
    int ax = alphaPoint ? toPixel(alphaPoint->x) : 0, ay = alphaPoint ? toPixel(alphaPoint->y) : 0;
    if (alphaBitmapData)
        alphaBitmapData->requireLive();
    // Copy through a temporary so that copying a bitmap onto itself works.
    std::vector<uint32_t> row;
    for (int y = src.y0; y < src.y1; ++y) {
        int ty = dy + (y - src.y0);
        // The destination is checked per row and per pixel, because the clip above only fits the
        // source.
        if (ty < 0 || ty >= mHeight)
            continue;
        row.assign(source.mPixels.begin() + static_cast<ptrdiff_t>(y) * source.mWidth + src.x0,
            source.mPixels.begin() + static_cast<ptrdiff_t>(y) * source.mWidth + src.x1);
        for (int x = src.x0; x < src.x1; ++x) {
            int tx = dx + (x - src.x0);
            if (tx < 0 || tx >= mWidth)
                continue;
            uint32_t p = row[x - src.x0];
            if (!source.mTransparent)
                p |= 0xFF000000;
            // The mask's alpha becomes a weight, 128 giving about 0.5. Outside the mask the weight
            // is 0, which without mergeAlpha still replaces the destination pixel.
            if (alphaBitmapData) {
                int sx = ax + (x - src.x0), sy = ay + (y - src.y0);
                uint32_t a = (sx >= 0 && sy >= 0 && sx < alphaBitmapData->mWidth && sy < alphaBitmapData->mHeight)
                    ? alphaBitmapData->mPixels[static_cast<size_t>(sy) * alphaBitmapData->mWidth + sx] >> 24
                    : 0;
                p = scale(p, a / 255.0);
            }
            uint32_t& d = mPixels[static_cast<size_t>(ty) * mWidth + tx];
            d = mergeAlpha ? over(d, p) : p;
            // An opaque image must keep alpha 255, so the result is laid over black.
            if (!mTransparent)
                d = over(0xFF000000, d);
        }
    }
}

Ref<utils::ByteArray> BitmapData::getPixels(const geom::Rectangle& rect) const
{
    requireLive();
    auto out = make<utils::ByteArray>();
    Span s = clip(rect, mWidth, mHeight);
    for (int y = s.y0; y < s.y1; ++y)
        for (int x = s.x0; x < s.x1; ++x)
            out->writeUnsignedInt(unpremultiply(mPixels[static_cast<size_t>(y) * mWidth + x]));
    // Rewound so that the caller reads from the first pixel.
    out->setPosition(0);
    return out;
}

// Only pixels inside the image consume input: a rectangle 4 wide at x -1 takes 3 pixels per row.
// This is the layout getPixels writes for the same rectangle and image size.
void BitmapData::setPixels(const geom::Rectangle& rect, utils::ByteArray& input)
{
    requireLive();
    Span s = clip(rect, mWidth, mHeight);
    for (int y = s.y0; y < s.y1; ++y)
        for (int x = s.x0; x < s.x1; ++x) {
            if (input.bytesAvailable() < 4)
                throw EOFError("End of file was encountered.", 2030);
            setPixel32(x, y, input.readUnsignedInt());
        }
}

std::vector<uint32_t> BitmapData::getVector(const geom::Rectangle& rect) const
{
    requireLive();
    std::vector<uint32_t> out;
    Span s = clip(rect, mWidth, mHeight);
    for (int y = s.y0; y < s.y1; ++y)
        for (int x = s.x0; x < s.x1; ++x)
            out.push_back(unpremultiply(mPixels[static_cast<size_t>(y) * mWidth + x]));
    return out;
}

void BitmapData::setVector(const geom::Rectangle& rect, const std::vector<uint32_t>& input)
{
    requireLive();
    Span s = clip(rect, mWidth, mHeight);
    size_t i = 0;
    for (int y = s.y0; y < s.y1; ++y)
        for (int x = s.x0; x < s.x1; ++x) {
            // Checked per pixel, so those written before the throw stay changed. Surplus input is
            // ignored.
            if (i >= input.size())
                throw RangeError("The vector holds too few pixels.", 1125);
            setPixel32(x, y, input[i++]);
        }
}

namespace {

// Fills `out` with a, b, c, d, tx, ty, the order drawBitmap and drawTree take; a null matrix gives
// the identity.
double transformOf(const geom::Matrix* m, double* out)
{
    if (m) {
        out[0] = m->a, out[1] = m->b, out[2] = m->c, out[3] = m->d, out[4] = m->tx, out[5] = m->ty;
    } else {
        out[0] = 1, out[1] = 0, out[2] = 0, out[3] = 1, out[4] = 0, out[5] = 0;
    }
    return 0;
}

// Unlike clip, this rounds the far edge after adding: x 1.6 with width 2.6 ends at 4, not 3. The
// result is not cut to the image, and without a rectangle it reaches 1 << 30, so users must cut it
// themselves.
void clipOf(const geom::Rectangle* r, int& x0, int& y0, int& x1, int& y1)
{
    x0 = y0 = 0;
    x1 = y1 = 1 << 30;
    if (r) {
        x0 = toPixel(r->x);
        y0 = toPixel(r->y);
        x1 = toPixel(r->x + r->width);
        y1 = toPixel(r->y + r->height);
    }
}

}

void BitmapData::draw(const BitmapData& source, const geom::Matrix* matrix, const geom::ColorTransform* colorTransform,
    const std::string&, const geom::Rectangle* clipRect, bool smoothing)
{
    requireLive();
    source.requireLive();
    if (colorTransform)
        throw ArgumentError("Colour transforms are not supported by draw.");
    double m[6];
    transformOf(matrix, m);
    int x0, y0, x1, y1;
    clipOf(clipRect, x0, y0, x1, y1);
    drawBitmap(source, m, 1.0, smoothing, x0, y0, x1, y1);
}

void BitmapData::draw(DisplayObject& source, const geom::Matrix* matrix, const geom::ColorTransform* colorTransform,
    const std::string&, const geom::Rectangle* clipRect, bool smoothing)
{
    requireLive();
    if (colorTransform)
        throw ArgumentError("Colour transforms are not supported by draw.");
    double m[6];
    transformOf(matrix, m);
    if (!clipRect) {
        source.drawTree(*this, m, 1.0, smoothing);
        return;
    }
    // Clip by drawing into a scratch copy and copying the clipped area back.
    int x0, y0, x1, y1;
    clipOf(clipRect, x0, y0, x1, y1);
    // The scratch starts with the present pixels, so the tree blends over the same background as
    // it would here.
    BitmapData scratch(*this);
    source.drawTree(scratch, m, 1.0, smoothing);
    for (int y = std::max(0, y0); y < std::min(mHeight, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(mWidth, x1); ++x)
            mPixels[static_cast<size_t>(y) * mWidth + x] = scratch.mPixels[static_cast<size_t>(y) * mWidth + x];
}

// Walks the target pixels and maps each back into the source through the inverse transform, so
// enlarging leaves no gaps. Both bitmaps must be live; that is left to the callers.
void BitmapData::drawBitmap(const BitmapData& source, const double* transform, double alpha, bool smoothing, int clipX0,
    int clipY0, int clipX1, int clipY1)
{
    ++mRevision;
    Affine t = Affine::from(transform), inv;
    // A transform without an inverse, such as a scale of 0, draws nothing. The negated test also
    // turns away a NaN alpha.
    if (!t.invert(inv) || !(alpha > 0))
        return;
    int x0, y0, x1, y1;
    t.bounds(0, 0, source.mWidth, source.mHeight, x0, y0, x1, y1);
    x0 = std::max({ x0, clipX0, 0 });
    y0 = std::max({ y0, clipY0, 0 });
    x1 = std::min({ x1, clipX1, mWidth });
    y1 = std::min({ y1, clipY1, mHeight });
    const int sw = source.mWidth, sh = source.mHeight;
    const uint32_t* sp = source.mPixels.data();
    bool opaqueSource = !source.mTransparent;
    // Texels outside the source read as transparent, which makes smoothed edges fade out.
    auto texel = [&](int x, int y) -> uint32_t {
        if (x < 0 || y < 0 || x >= sw || y >= sh)
            return 0;
        uint32_t p = sp[static_cast<size_t>(y) * sw + x];
        return opaqueSource ? p | 0xFF000000 : p;
    };
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            double u, v;
            // Samples at the pixel's centre: at scale 2 without an offset, target column 3 maps to
            // 3.5 / 2 = 1.75, source column 1.
            inv.apply(x + 0.5, y + 0.5, u, v);
            uint32_t p;
            if (!smoothing) {
                // Must precede the casts, which cut toward zero and would turn -0.3 into column 0.
                if (u < 0 || v < 0 || u >= sw || v >= sh)
                    continue;
                p = texel(static_cast<int>(u), static_cast<int>(v));
            } else {
                // Half a texel beyond the edge, the outside texels have all the weight, so nothing
                // further out can contribute.
                if (u < -0.5 || v < -0.5 || u > sw + 0.5 || v > sh + 0.5)
                    continue;
                // Texel centres lie at halves: u 2.25 gives fu 1.75, so columns 1 and 2 weigh 0.25
                // and 0.75. Floor is needed because fu can be negative.
                double fu = u - 0.5, fv = v - 0.5;
                int iu = static_cast<int>(std::floor(fu)), iv = static_cast<int>(std::floor(fv));
                double wu = fu - iu, wv = fv - iv;
                uint32_t q[4] = { texel(iu, iv), texel(iu + 1, iv), texel(iu, iv + 1), texel(iu + 1, iv + 1) };
                double w[4] = { (1 - wu) * (1 - wv), wu * (1 - wv), (1 - wu) * wv, wu * wv };
                p = 0;
                // Each channel is averaged alone, rounded to nearest and held to 255 so it cannot
                // spill into the next. Premultiplied input keeps transparent texels from tinting
                // the result.
                for (int shift = 0; shift < 32; shift += 8) {
                    double c = 0;
                    for (int k = 0; k < 4; ++k)
                        c += ((q[k] >> shift) & 255) * w[k];
                    p |= static_cast<uint32_t>(std::min(255.0, c + 0.5)) << shift;
                }
            }
            p = scale(p, alpha);
            uint32_t& d = mPixels[static_cast<size_t>(y) * mWidth + x];
            d = over(d, p);
        }
    }
}

std::vector<uint8_t> BitmapData::toRgba(int w, int h) const
{
    std::vector<uint8_t> out;
    toRgba(w, h, out);
    return out;
}

// Rows are w pixels apart whatever the image's width. Where the region is larger, the rest stays
// zero: a 200-wide image in a 256-wide region leaves 56 transparent pixels per row.
void BitmapData::toRgba(int w, int h, std::vector<uint8_t>& out) const
{
    requireLive();
    out.assign(static_cast<size_t>(w) * h * 4, 0);
    for (int y = 0; y < std::min(h, mHeight); ++y)
        for (int x = 0; x < std::min(w, mWidth); ++x) {
            uint32_t p = mPixels[static_cast<size_t>(y) * mWidth + x];
            if (!mTransparent)
                p |= 0xFF000000;
            uint8_t* o = &out[(static_cast<size_t>(y) * w + x) * 4];
            // Shifts take the bytes out of the ARGB word, so the order does not depend on the
            // machine.
            o[0] = static_cast<uint8_t>(p >> 16);
            o[1] = static_cast<uint8_t>(p >> 8);
            o[2] = static_cast<uint8_t>(p);
            o[3] = static_cast<uint8_t>(p >> 24);
        }
}

Ref<BitmapData> BitmapData::clone() const
{
    requireLive();
    // The revision count is copied too, so equal counts on two bitmaps do not mean equal pixels.
    return make<BitmapData>(*this);
}

void BitmapData::dispose()
{
    mDisposed = true;
    // Lets a holder of an earlier revision notice that the pixels are gone.
    ++mRevision;
    mPixels.clear();
    mPixels.shrink_to_fit();
}

}
