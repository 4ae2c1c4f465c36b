#pragma once

// Packs named placeholder regions into one sheet, the smallest the packing finds (of any
// size, whole blocks of 4 when compressed), and writes it as the engine reads atlases:
// texture-atlas XML plus a CTF (one level) and a PNG of the sheet as drawn. Each region is drawn by the theme (Theme.h).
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
    // The picture's (width, height), centred in the region with the rest left transparent, as
    // art that stands inside a larger texture; or (x, y, width, height) placed in the region;
    // empty for the whole region.
    std::vector<int> content;
};

// How a decoded picture shows against the drawn one, per texel the larger of the alpha's
// change and each channel's change times its alpha (0..255).
struct Fidelity {
    double rms = 0;
    // The share of texels changed by more than AtlasWriter::NOTICEABLE_ERROR.
    double noticedShare = 0;
    int worst = 0;
    int worstAlpha = 0;
};

struct AtlasImage {
    int width = 0;
    int height = 0;
    Canvas pixels;
    std::string xml;
    // The CTF's format: "bgra", "compressed" (DXT1) or "compressedAlpha" (DXT5).
    std::string format;
    std::vector<uint8_t> ctf;
    // When compression was asked: the region or caption that fared worst under the format
    // kept (the first that failed DXT5 when the sheet stayed plain), and its name.
    Fidelity fidelity;
    std::string worstRegion;
    std::vector<uint8_t> png;
    // Where captions went, in sheet pixels.
    std::vector<CaptionBox> captions;
};

class AtlasWriter {
public:
    static constexpr int MAX_SIDE = 4096;
    // Empty pixels around each region so that filtering never reads a neighbour.
    static constexpr int PADDING = 1;
    // A compressed sheet is kept when every region and caption shows within these bounds,
    // else the sheet stays plain pixels. The error of a texel is what its colour shows (times
    // its alpha) and its alpha. One texel moved far (a glyph's corner where three colours meet
    // in a block) does not spoil a picture; a region moved as a whole, or many of its texels
    // moved noticeably, does; so does an edge whose coverage moves (one-bit alpha over an
    // anti-aliased rim), which DXT1 does and DXT5 never does by more than a tenth of a block's
    // range.
    static constexpr double MAX_RMS_ERROR = 16.0;
    static constexpr int NOTICEABLE_ERROR = 32;
    static constexpr double MAX_NOTICED_SHARE = 0.10;
    static constexpr int MAX_ALPHA_ERROR = 32;

    // The rectangle (x, y, width, height) of two RGBA sheets `sheetWidth` wide.
    static Fidelity fidelity(const uint8_t* drawn, const uint8_t* decoded, int sheetWidth, int x, int y, int width, int height);
    static bool acceptable(const Fidelity& f)
    {
        return f.rms <= MAX_RMS_ERROR && f.noticedShare <= MAX_NOTICED_SHARE && f.worstAlpha <= MAX_ALPHA_ERROR;
    }

    // `format` "bgra" keeps the pixels; "compressed" packs each region in whole 4x4 blocks
    // of its own and writes DXT1 when that keeps the picture (acceptable), else DXT5 when
    // that does, else plain pixels in the tighter sheet they allow.
    // Throws std::invalid_argument naming the atlas and region for a region named twice, a
    // side below 1 or over MAX_SIDE, a grid outside its region, or regions that do not fit.
    static AtlasImage build(const std::string& atlasName, const std::vector<RegionSpec>& regions, const GlyphRenderer& glyphs,
        const Theme& theme, const std::string& format = "bgra");

    static std::string escapeXml(const std::string& text);
    // Stable 32-bit FNV-1a of the name, the seed of a region's colour.
    static uint32_t nameHash(const std::string& name);
};

}
