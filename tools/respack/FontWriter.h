#pragma once

// Draws a bitmap font from a TrueType face: the listed characters in white on a transparent
// power-of-two sheet (CTF "bgra", one level, and PNG), and the font XML the engine parses
// (info face and size, common lineHeight and base, one char per glyph). A line is as high as
// the font's size, its ideographs centred on it.
#include <cstdint>
#include <string>
#include <vector>

#include "Canvas.h"

namespace respack {

class GlyphRenderer;

struct FontSpec {
    std::string face;  // the name text fields select the font by
    int size = 24;     // pixels
    std::string chars; // UTF-8; repeats are ignored
};

struct FontImage {
    Canvas pixels;
    std::string xml;
    std::vector<uint8_t> ctf;
    std::vector<uint8_t> png;
};

class FontWriter {
public:
    // Throws std::invalid_argument naming the font and the character when the face lacks a
    // glyph, or when the size is outside 4 to 256.
    static FontImage build(const FontSpec& spec, const GlyphRenderer& glyphs);
};

}
