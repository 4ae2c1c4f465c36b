#pragma once

// Straight-alpha RGBA pixels with the few drawing operations placeholder art needs.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace respack {

struct Canvas {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    Canvas() = default;
    Canvas(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}

    // Colours are 0xAARRGGBB. Drawing is clipped to the canvas and to `clip` when set.
    void fillRect(int x, int y, int w, int h, uint32_t argb);
    void strokeRect(int x, int y, int w, int h, uint32_t argb, int thickness = 1);
    void hLine(int x, int y, int w, uint32_t argb) { fillRect(x, y, w, 1, argb); }
    void vLine(int x, int y, int h, uint32_t argb) { fillRect(x, y, 1, h, argb); }
    // Blends a coverage mask (0..255 per pixel) in the colour, source-over.
    void blendMask(int x, int y, const uint8_t* mask, int maskWidth, int maskHeight, int pitch, uint32_t argb);
    // Copies pixels (no blending).
    void blit(const Canvas& source, int x, int y);
    // Source-over of one pixel at a coverage of 0..255.
    void blend(int x, int y, uint32_t argb, int coverage) { blendPixel(x, y, argb, coverage); }
    // Anti-aliased shapes; the edge pixels get their covered share.
    void fillRoundRect(int x, int y, int w, int h, int radius, uint32_t argb);
    void fillEllipse(double cx, double cy, double rx, double ry, uint32_t argb);
    // The straight-alpha colour at (x, y), 0 outside.
    uint32_t pixel(int x, int y) const;

    struct Clip {
        int x0 = 0, y0 = 0, x1 = 1 << 30, y1 = 1 << 30;
    } clip;
    void setClip(int x, int y, int w, int h) { clip = { x, y, x + w, y + h }; }
    void clearClip() { clip = Clip {}; }

private:
    void blendPixel(int x, int y, uint32_t argb, int coverage);
};

}
