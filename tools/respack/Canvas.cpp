/*
 * Draws rectangles, rounded shapes and coverage masks into a buffer of four bytes per pixel, in
 * the order R, G, B, A. Shapes break down into rectangles and single pixels; blendPixel checks the
 * canvas and clip bounds and composites over what is there, while opaque rectangles store their
 * bytes directly and blit copies pixels as they are. The rounded shapes touch a pixel at most once
 * per call, because a translucent colour blended twice would come out denser.
 */
#include "Canvas.h"

#include <algorithm>

namespace respack {

void Canvas::blendPixel(int x, int y, uint32_t argb, int coverage)
{
    if (x < std::max(0, clip.x0) || y < std::max(0, clip.y0) || x >= std::min(width, clip.x1) || y >= std::min(height, clip.y1))
        return;
    uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    // Coverage thins the colour's own alpha: 0x80 at coverage 128 gives 128 * 128 / 255 = 64. A
    // product that rounds down to 0 leaves the pixel as it was.
    int sa = static_cast<int>((argb >> 24) & 0xFF) * coverage / 255;
    if (sa == 0)
        return;
    int sr = (argb >> 16) & 0xFF, sg = (argb >> 8) & 0xFF, sb = argb & 0xFF;
    int da = p[3];
    // Source-over in straight alpha, integer arithmetic so results never depend on the FPU.
    int oa = sa + da * (255 - sa) / 255;
    if (oa == 0)
        return;
    // Each colour is weighted by its alpha and divided by the resulting alpha, since the buffer
    // holds unmultiplied colours. Red at sa 128 over opaque blue gives oa 255, red 255 * 128 / 255
    // = 128 and blue 127.
    auto mix = [&](int s, int d) { return (s * sa + d * da * (255 - sa) / 255) / oa; };
    p[0] = static_cast<uint8_t>(mix(sr, p[0]));
    p[1] = static_cast<uint8_t>(mix(sg, p[1]));
    p[2] = static_cast<uint8_t>(mix(sb, p[2]));
    p[3] = static_cast<uint8_t>(oa);
}

void Canvas::fillRect(int x, int y, int w, int h, uint32_t argb)
{
    // Cutting to the canvas and clip first keeps the direct writes below in bounds. The far edges
    // are exclusive, so x = -3 with w = 10 fills columns 0 to 6, and a zero or negative size fills
    // nothing.
    int x0 = std::max({ x, 0, clip.x0 }), y0 = std::max({ y, 0, clip.y0 });
    int x1 = std::min({ x + w, width, clip.x1 }), y1 = std::min({ y + h, height, clip.y1 });
    for (int yy = y0; yy < y1; ++yy) {
        for (int xx = x0; xx < x1; ++xx) {
            // Full alpha replaces the pixel, the same result blendPixel would give, without its
            // arithmetic.
            if ((argb >> 24) == 0xFF) {
                uint8_t* p = &rgba[(static_cast<size_t>(yy) * width + xx) * 4];
                p[0] = (argb >> 16) & 0xFF;
                p[1] = (argb >> 8) & 0xFF;
                p[2] = argb & 0xFF;
                p[3] = 0xFF;
            } else {
                blendPixel(xx, yy, argb, 255);
            }
        }
    }
}

void Canvas::strokeRect(int x, int y, int w, int h, uint32_t argb, int thickness)
{
    // At least 1 and at most half the shorter side: a 7 x 5 rectangle asked for thickness 4 gets
    // 2, leaving one row between the top and bottom bars.
    thickness = std::max(1, std::min(thickness, std::min(w, h) / 2 > 0 ? std::min(w, h) / 2 : 1));
    fillRect(x, y, w, thickness, argb);
    fillRect(x, y + h - thickness, w, thickness, argb);
    // The sides run only between the top and bottom bars, so the corners are not blended a second
    // time.
    fillRect(x, y + thickness, thickness, h - 2 * thickness, argb);
    fillRect(x + w - thickness, y + thickness, thickness, h - 2 * thickness, argb);
}

// pitch is the distance in bytes between mask rows and may exceed maskWidth when rows are padded.
void Canvas::blendMask(int x, int y, const uint8_t* mask, int maskWidth, int maskHeight, int pitch, uint32_t argb)
{
    for (int my = 0; my < maskHeight; ++my) {
        for (int mx = 0; mx < maskWidth; ++mx) {
            int c = mask[my * pitch + mx];
            if (c)
                blendPixel(x + mx, y + my, argb, c);
        }
    }
}

// Transparent source pixels overwrite too. Only the canvas bounds cut the copy; clip is not
// consulted.
void Canvas::blit(const Canvas& source, int x, int y)
{
    for (int sy = 0; sy < source.height; ++sy) {
        int ty = y + sy;
        if (ty < 0 || ty >= height)
            continue;
        for (int sx = 0; sx < source.width; ++sx) {
            int tx = x + sx;
            if (tx < 0 || tx >= width)
                continue;
            std::copy_n(&source.rgba[(static_cast<size_t>(sy) * source.width + sx) * 4], 4,
                &rgba[(static_cast<size_t>(ty) * width + tx) * 4]);
        }
    }
}

void Canvas::fillRoundRect(int x, int y, int w, int h, int radius, uint32_t argb)
{
    // Holding the radius to half the shorter side keeps the four corner squares from overlapping.
    radius = std::max(0, std::min(radius, std::min(w, h) / 2));
    if (w <= 0 || h <= 0)
        return;
    if (radius == 0) {
        fillRect(x, y, w, h, argb);
        return;
    }
    // A full-height middle and two side strips that stop short of the corners, so no pixel is
    // shared between them.
    fillRect(x + radius, y, w - 2 * radius, h, argb);
    fillRect(x, y + radius, radius, h - 2 * radius, argb);
    fillRect(x + w - radius, y + radius, radius, h - 2 * radius, argb);
    // Corners: each pixel by the share of a 4 x 4 grid of samples inside the quarter circle.
    const double r = radius;
    for (int cy = 0; cy < radius; ++cy) {
        for (int cx = 0; cx < radius; ++cx) {
            int inside = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    double dx = r - (cx + (sx + 0.5) / 4), dy = r - (cy + (sy + 0.5) / 4);
                    inside += dx * dx + dy * dy <= r * r;
                }
            }
            if (!inside)
                continue;
            // With radius 1, 13 of the 16 samples fall inside, giving 13 * 255 / 16 = 207. One
            // quarter is measured and mirrored to the other three.
            int coverage = inside * 255 / 16;
            blendPixel(x + cx, y + cy, argb, coverage);
            blendPixel(x + w - 1 - cx, y + cy, argb, coverage);
            blendPixel(x + cx, y + h - 1 - cy, argb, coverage);
            blendPixel(x + w - 1 - cx, y + h - 1 - cy, argb, coverage);
        }
    }
}

void Canvas::fillEllipse(double cx, double cy, double rx, double ry, uint32_t argb)
{
    if (rx <= 0 || ry <= 0)
        return;
    // The casts truncate toward zero, so the box is widened by a pixel on each side to be sure to
    // hold the rim; pixels without a sample inside are skipped.
    int x0 = static_cast<int>(cx - rx) - 1, x1 = static_cast<int>(cx + rx) + 1;
    int y0 = static_cast<int>(cy - ry) - 1, y1 = static_cast<int>(cy + ry) + 1;
    for (int py = y0; py <= y1; ++py) {
        for (int px = x0; px <= x1; ++px) {
            int inside = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    // Dividing by the radii turns the test into one against a unit circle.
                    // Coordinates count from pixel edges: centre 2 with radius 2 spans pixels 0 to
                    // 3.
                    double dx = (px + (sx + 0.5) / 4 - cx) / rx, dy = (py + (sy + 0.5) / 4 - cy) / ry;
                    inside += dx * dx + dy * dy <= 1;
                }
            }
            if (inside)
                blendPixel(px, py, argb, inside == 16 ? 255 : inside * 255 / 16);
        }
    }
}

uint32_t Canvas::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return 0;
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return static_cast<uint32_t>(p[3]) << 24 | static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
}

}
