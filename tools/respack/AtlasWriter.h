#pragma once

// Packs named placeholder regions into one power-of-two sheet, the smallest the packing
// finds, and writes it as the engine reads atlases: texture-atlas XML plus a CTF (one level)
// and a PNG of the sheet as drawn. Each region is drawn by the theme (Theme.h).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Theme.h"

namespace respack {

class GlyphRenderer;

struct RegionSpec {
    std::string name;
    int width = 0;
    int height = 0;
    // Scale-9 centre rectangle (x, y, width, height), or empty.
    std::vector<int> grid;
    // Scale-3 (first region size, second region size) along the longer side, or empty.
    std::vector<int> slice3;
    // The kind when the theme's tables name none (a clip's picture, an item's picture).
    std::optional<Kind> fallback;
};

struct AtlasImage {
    int width = 0;
    int height = 0;
    Canvas pixels;
    std::string xml;
    // The CTF's format: "bgra", "compressed" (DXT1) or "compressedAlpha" (DXT5).
    std::string format;
    std::vector<uint8_t> ctf;
    // When compression was asked: the largest change to a channel of the drawn picture (colour
    // times alpha, and alpha), 0..255.
    int compressionError = 0;
    std::vector<uint8_t> png;
    // Where captions went, in sheet pixels.
    std::vector<CaptionBox> captions;
};

class AtlasWriter {
public:
    static constexpr int MAX_SIDE = 4096;
    // Empty pixels around each region so that filtering never reads a neighbour.
    static constexpr int PADDING = 1;
    // The largest change to a channel (colour times alpha, and alpha) a compressed sheet may
    // make to the picture drawn; beyond it the sheet stays plain pixels. Block compression
    // moves flat colours a step of 565 at most; text over a coloured ground it moves far more.
    static constexpr int MAX_COMPRESSION_ERROR = 8;

    // `format` "bgra" keeps the pixels; "compressed" writes DXT1 when every texel is clear
    // or solid, else DXT5, with each region in whole 4x4 blocks of its own, unless that
    // changes the picture beyond MAX_COMPRESSION_ERROR.
    // Throws std::invalid_argument naming the atlas and region for a region named twice, a
    // side below 1 or over MAX_SIDE, a grid outside its region, or regions that do not fit.
    static AtlasImage build(const std::string& atlasName, const std::vector<RegionSpec>& regions, const GlyphRenderer& glyphs,
        const Theme& theme, const std::string& format = "bgra");

    static std::string escapeXml(const std::string& text);
    // Stable 32-bit FNV-1a of the name, the seed of a region's colour.
    static uint32_t nameHash(const std::string& name);
};

}
