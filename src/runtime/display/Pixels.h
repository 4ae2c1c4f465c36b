/*
 * Does colour arithmetic on packed 32-bit pixels with alpha in the top byte, and the affine
 * arithmetic that places a drawing on a pixel grid. Straight colours must pass through premultiply
 * before over or scale can use them, and unpremultiply turns a result back. Transforms are chained
 * with times and reversed with invert, and bounds gives the pixel rectangle they cover. No state
 * is kept between calls.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace runtime::display::pixels {

// Premultiplied ARGB helpers shared by the software drawing code.

inline uint32_t premultiply(uint32_t argb)
{
    uint32_t a = argb >> 24;
    if (a == 255)
        return argb;
    if (a == 0)
        return 0;
    // Adding 127 rounds to the nearest value: c = 200 with a = 128 gives (25600 + 127) / 255 =
    // 100.
    auto m = [a](uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (m((argb >> 16) & 255) << 16) | (m((argb >> 8) & 255) << 8) | m(argb & 255);
}

inline uint32_t unpremultiply(uint32_t pm)
{
    uint32_t a = pm >> 24;
    if (a == 255)
        return pm;
    if (a == 0)
        return 0;
    // Adding a / 2 rounds, and the minimum keeps a channel larger than its alpha from spilling
    // into the next one. The trip is lossy: 100 with a = 128 comes back as 199, not 200.
    auto u = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (u((pm >> 16) & 255) << 16) | (u((pm >> 8) & 255) << 8) | u(pm & 255);
}

// Source over destination, both premultiplied.
inline uint32_t over(uint32_t dst, uint32_t src)
{
    uint32_t sa = src >> 24;
    if (sa == 255)
        return src;
    if (sa == 0)
        return dst;
    uint32_t inv = 255 - sa;
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        uint32_t s = (src >> shift) & 255, d = (dst >> shift) & 255;
        // With valid premultiplied input the sum stays within 255; the clamp stops a channel above
        // its alpha from carrying into its neighbour.
        out |= std::min<uint32_t>(255, s + (d * inv + 127) / 255) << shift;
    }
    return out;
}

// Scales every channel of a premultiplied colour by f in [0, 1].
inline uint32_t scale(uint32_t pm, double f)
{
    if (f >= 1)
        return pm;
    // Written as a negation so that NaN also ends here and yields a clear pixel.
    if (!(f > 0))
        return 0;
    // Fixed point with 256 as one: f = 0.5 gives k = 128, which turns 255 into 127. As k never
    // exceeds 256, no channel can overflow.
    uint32_t k = static_cast<uint32_t>(f * 256 + 0.5);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= ((((pm >> shift) & 255) * k) >> 8) << shift;
    return out;
}

// An affine transform (a, b, c, d, tx, ty): x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine from(const double* m) { return { m[0], m[1], m[2], m[3], m[4], m[5] }; }
    void to(double* m) const { m[0] = a, m[1] = b, m[2] = c, m[3] = d, m[4] = tx, m[5] = ty; }
    // this after child: p -> this(child(p)).
    Affine times(const Affine& k) const
    {
        return { a * k.a + c * k.b, b * k.a + d * k.b, a * k.c + c * k.d, b * k.c + d * k.d, a * k.tx + c * k.ty + tx,
            b * k.tx + d * k.ty + ty };
    }
    bool invert(Affine& out) const
    {
        double det = a * d - b * c;
        // The second test is true only for NaN. On failure out is left untouched.
        if (det == 0 || det != det)
            return false;
        out = { d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det };
        return true;
    }
    void apply(double x, double y, double& ox, double& oy) const
    {
        ox = a * x + c * y + tx;
        oy = b * x + d * y + ty;
    }
    // Integer pixel bounds of a transformed local rectangle.
    void bounds(double l, double t, double r, double btm, int& x0, int& y0, int& x1, int& y1) const
    {
        // All four corners are needed, since rotation or a negative scale can make any of them the
        // extreme one.
        double xs[4], ys[4];
        apply(l, t, xs[0], ys[0]);
        apply(r, t, xs[1], ys[1]);
        apply(l, btm, xs[2], ys[2]);
        apply(r, btm, xs[3], ys[3]);
        double minX = *std::min_element(xs, xs + 4), maxX = *std::max_element(xs, xs + 4);
        double minY = *std::min_element(ys, ys + 4), maxY = *std::max_element(ys, ys + 4);
        // Converting a double beyond the range of int is undefined, so huge values are limited
        // first.
        auto clampInt = [](double v) { return static_cast<int>(std::clamp(v, -1e8, 1e8)); };
        // Rounding outwards keeps partly covered pixels: 1.2 to 3.5 becomes 1 to 4.
        x0 = clampInt(std::floor(minX));
        y0 = clampInt(std::floor(minY));
        x1 = clampInt(std::ceil(maxX));
        y1 = clampInt(std::ceil(maxY));
    }
};

}
