/*
 * Records circles, ellipses and rectangles with a copy of the style in force when each was drawn,
 * and rasterises them on demand. Style calls therefore affect later shapes only. render() maps
 * every target pixel back into local space, measures its distance to the outline and turns that
 * into antialiased coverage, painting shapes in the order they were recorded.
 */
#include "runtime/display/Graphics.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/BitmapData.h"
#include "runtime/display/NativeRevision.h"
#include "runtime/display/Pixels.h"

namespace runtime::display {

using namespace pixels;

void Graphics::lineStyle(double thickness, uint32_t color, double alpha)
{
    mStyle.stroke = !std::isnan(thickness);
    mStyle.thickness = std::isnan(thickness) ? 0 : std::clamp(thickness, 0.0, 255.0);
    mStyle.strokeColor = color & 0xFFFFFF;
    mStyle.strokeAlpha = std::clamp(alpha, 0.0, 1.0);
}

void Graphics::beginFill(uint32_t color, double alpha)
{
    mStyle.fill = true;
    mStyle.fillColor = color & 0xFFFFFF;
    mStyle.fillAlpha = std::clamp(alpha, 0.0, 1.0);
}

void Graphics::endFill() { mStyle.fill = false; }

void Graphics::drawCircle(double x, double y, double radius) { drawEllipse(x - radius, y - radius, radius * 2, radius * 2); }

void Graphics::drawEllipse(double x, double y, double width, double height)
{
    mShapes.push_back({ true, x, y, width, height, mStyle });
    markNativeChanged();
}

void Graphics::drawRect(double x, double y, double width, double height)
{
    mShapes.push_back({ false, x, y, width, height, mStyle });
    markNativeChanged();
}

void Graphics::clear()
{
    // Clearing an empty drawing changes nothing visible, so it does not force a redraw; the style
    // is reset either way.
    if (!mShapes.empty())
        markNativeChanged();
    mShapes.clear();
    mStyle = {};
}

void Graphics::bounds(double& left, double& top, double& right, double& bottom) const
{
    left = top = right = bottom = 0;
    bool any = false;
    for (const auto& s : mShapes) {
        // A stroke straddles the outline, and a thinner one counts as one unit wide: thickness 0
        // widens a 0 to 10 rectangle to -0.5 to 10.5.
        double half = s.style.stroke ? std::max(s.style.thickness, 1.0) / 2 : 0;
        double l = s.x - half, t = s.y - half, r = s.x + s.width + half, b = s.y + s.height + half;
        if (!any) {
            left = l, top = t, right = r, bottom = b;
            any = true;
        } else {
            left = std::min(left, l), top = std::min(top, t), right = std::max(right, r), bottom = std::max(bottom, b);
        }
    }
}

void Graphics::render(BitmapData& target, const double* transform, double alpha) const
{
    Affine t = Affine::from(transform), inv;
    // A transform without an inverse, such as a zero scale, flattens the shapes to no area, so
    // nothing is drawn.
    if (!t.invert(inv))
        return;
    // One target pixel measured in local units, for antialiased edges.
    double pixel = 1.0 / std::sqrt(std::abs(t.a * t.d - t.b * t.c));
    uint32_t* px = target.pixels();
    int tw = target.width(), th = target.height();
    for (const auto& s : mShapes) {
        // Strokes never get thinner than one target pixel: at scale 2 a pixel is 0.5 local units,
        // so thickness 0 gives a half width of 0.25.
        double half = s.style.stroke ? std::max(s.style.thickness, pixel) / 2 : 0;
        int x0, y0, x1, y1;
        // The extra pixel on each side leaves room for the soft edge; the box is then clipped to
        // the target.
        t.bounds(s.x - half - pixel, s.y - half - pixel, s.x + s.width + half + pixel, s.y + s.height + half + pixel, x0, y0, x1, y1);
        x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, tw), y1 = std::min(y1, th);
        double cx = s.x + s.width / 2, cy = s.y + s.height / 2, rx = std::abs(s.width / 2), ry = std::abs(s.height / 2);
        uint32_t fill = premultiply(0xFF000000 | s.style.fillColor);
        uint32_t stroke = premultiply(0xFF000000 | s.style.strokeColor);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                double u, v;
                inv.apply(x + 0.5, y + 0.5, u, v);
                // Signed distance to the outline in local units (negative inside).
                double d;
                if (s.ellipse) {
                    double r = std::min(rx, ry);
                    if (r <= 0)
                        continue;
                    double nx = (u - cx) / rx, ny = (v - cy) / ry;
                    // Exact for circles, an approximation for other ellipses: radius 10 and a
                    // point 12 from the centre give (1.2 - 1) * 10 = 2.
                    d = (std::sqrt(nx * nx + ny * ny) - 1) * r;
                } else {
                    d = std::max(std::abs(u - cx) - rx, std::abs(v - cy) - ry);
                }
                uint32_t& out = px[static_cast<size_t>(y) * tw + x];
                if (s.style.fill) {
                    // Coverage falls from 1 to 0 across one pixel centred on the outline, so a
                    // pixel centre exactly on it gets 0.5.
                    double cover = std::clamp(0.5 - d / pixel, 0.0, 1.0);
                    out = over(out, scale(fill, cover * s.style.fillAlpha * alpha));
                }
                if (s.style.stroke) {
                    // The same ramp applied to a band reaching half to either side of the outline,
                    // laid over the fill.
                    double cover = std::clamp(0.5 - (std::abs(d) - half) / pixel, 0.0, 1.0);
                    out = over(out, scale(stroke, cover * s.style.strokeAlpha * alpha));
                }
            }
    }
}

}
