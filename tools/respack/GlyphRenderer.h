#pragma once

// Renders text with one TrueType/OpenType face (FreeType, grey-scale anti-aliasing, no
// hinting so the pixels do not depend on the hinting engine's options).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace respack {

struct Canvas;

struct Glyph {
    int width = 0;
    int height = 0;
    int left = 0;   // from the pen position to the bitmap's left edge
    int top = 0;    // from the baseline up to the bitmap's top edge
    int advance = 0;
    std::vector<uint8_t> coverage; // width * height
};

class GlyphRenderer {
public:
    // Throws std::runtime_error when the file cannot be opened as a font.
    explicit GlyphRenderer(const std::string& fontFile);
    ~GlyphRenderer();
    GlyphRenderer(const GlyphRenderer&) = delete;
    GlyphRenderer& operator=(const GlyphRenderer&) = delete;

    bool hasGlyph(uint32_t codepoint) const;
    // Cached: the reference stays valid for the renderer's life.
    const Glyph& render(uint32_t codepoint, int pixelSize) const;
    // Ascender and descender (positive down) of the face at the size, in whole pixels.
    int ascender(int pixelSize) const;
    int descender(int pixelSize) const;
    int textWidth(std::string_view utf8, int pixelSize) const;
    // Draws the text with its baseline at y; glyphs the face lacks are skipped.
    void draw(Canvas& canvas, int x, int baselineY, std::string_view utf8, int pixelSize, uint32_t argb) const;

    static std::vector<uint32_t> decodeUtf8(std::string_view utf8);

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

}
