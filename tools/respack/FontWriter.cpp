#include "FontWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <stdexcept>

#include "AtlasWriter.h"
#include "GlyphRenderer.h"
#include "runtime/display/ImageCodec.h"
#include "runtime/gpu/CtfContainer.h"

namespace respack {

FontImage FontWriter::build(const FontSpec& spec, const GlyphRenderer& glyphs)
{
    if (spec.size < 4 || spec.size > 256)
        throw std::invalid_argument("font \"" + spec.face + "\": size " + std::to_string(spec.size) + " is outside 4 to 256");
    std::vector<uint32_t> codes;
    std::set<uint32_t> seen;
    for (uint32_t c : GlyphRenderer::decodeUtf8(spec.chars)) {
        if (c == '\n' || c == '\r' || c == '\t' || !seen.insert(c).second)
            continue;
        if (!glyphs.hasGlyph(c)) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "U+%04X", c);
            throw std::invalid_argument("font \"" + spec.face + "\": the face has no glyph for " + hex);
        }
        codes.push_back(c);
    }
    if (codes.empty())
        throw std::invalid_argument("font \"" + spec.face + "\" lists no characters");
    std::sort(codes.begin(), codes.end());

    std::vector<Glyph> rendered;
    for (uint32_t c : codes)
        rendered.push_back(glyphs.render(c, spec.size));
    // A line is one em, as the pages size their fields for a font's size; the face's own
    // ascender and descender add a fifth more, which pushed a 36-pixel line past its 40-unit
    // field and into the line below. The ideographs the texts are written in, or every glyph
    // when the font has none, are centred on that line.
    const int lineHeight = spec.size;
    int inkAbove = 0, inkBelow = 0;
    bool ideographs = std::any_of(codes.begin(), codes.end(), [](uint32_t c) { return c >= 0x3000; });
    for (size_t i = 0; i < codes.size(); ++i) {
        const Glyph& g = rendered[i];
        if (g.height == 0 || (ideographs && codes[i] < 0x3000))
            continue;
        inkAbove = std::max(inkAbove, g.top);
        inkBelow = std::max(inkBelow, g.height - g.top);
    }
    const int ascender = inkAbove + static_cast<int>(std::floor((lineHeight - inkAbove - inkBelow + 1) / 2.0));

    // Rows of glyphs in code order on the narrowest power-of-two width that keeps the sheet
    // about square.
    const int pad = 1;
    long area = 0;
    for (const Glyph& g : rendered)
        area += static_cast<long>(g.width + 2 * pad) * (lineHeight + 2 * pad);
    int width = 32;
    while (static_cast<long>(width) * width < area && width < AtlasWriter::MAX_SIDE)
        width <<= 1;
    std::vector<std::pair<int, int>> at(rendered.size());
    int x = 0, y = 0, rowHeight = 0;
    for (size_t i = 0; i < rendered.size(); ++i) {
        const Glyph& g = rendered[i];
        int w = g.width + 2 * pad, h = g.height + 2 * pad;
        if (x + w > width) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        at[i] = { x + pad, y + pad };
        x += w;
        rowHeight = std::max(rowHeight, h);
    }
    // As high as the rows reach: the container takes any height.
    int height = (y + rowHeight + 3) / 4 * 4;
    if (height > AtlasWriter::MAX_SIDE)
        throw std::invalid_argument("font \"" + spec.face + "\": glyphs do not fit one sheet");

    FontImage font;
    font.pixels = Canvas(width, height);
    std::string chars;
    for (size_t i = 0; i < rendered.size(); ++i) {
        const Glyph& g = rendered[i];
        if (g.width > 0)
            font.pixels.blendMask(at[i].first, at[i].second, g.coverage.data(), g.width, g.height, g.width, 0xFFFFFFFF);
        chars += "    <char id=\"" + std::to_string(codes[i]) + "\" x=\"" + std::to_string(at[i].first) + "\" y=\""
            + std::to_string(at[i].second) + "\" width=\"" + std::to_string(g.width) + "\" height=\"" + std::to_string(g.height)
            + "\" xoffset=\"" + std::to_string(g.left) + "\" yoffset=\"" + std::to_string(ascender - g.top)
            + "\" xadvance=\"" + std::to_string(g.advance) + "\" page=\"0\" chnl=\"15\"/>\n";
    }
    std::string face = AtlasWriter::escapeXml(spec.face);
    font.xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<font>\n  <info face=\"" + face + "\" size=\"" + std::to_string(spec.size)
        + "\" bold=\"0\" italic=\"0\" smooth=\"1\"/>\n  <common lineHeight=\"" + std::to_string(lineHeight) + "\" base=\""
        + std::to_string(ascender) + "\" scaleW=\"" + std::to_string(width) + "\" scaleH=\"" + std::to_string(height)
        + "\" pages=\"1\" packed=\"0\"/>\n  <pages>\n    <page id=\"0\" file=\"" + face + ".png\"/>\n  </pages>\n  <chars count=\""
        + std::to_string(codes.size()) + "\">\n" + chars + "  </chars>\n</font>\n";
    // White glyphs: a byte a texel, their coverage.
    font.ctf = runtime::gpu::CtfContainer::encode(font.pixels.rgba.data(), width, height, "bgra", false, true, false, true);
    font.png = runtime::display::ImageCodec::encodePngRgba(font.pixels.rgba.data(), width, height);
    return font;
}

}
