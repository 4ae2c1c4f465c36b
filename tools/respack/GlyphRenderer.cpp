/*
 * Turns UTF-8 text into code points, renders each through FreeType and blends the coverage masks
 * onto a canvas along a moving pen. Measuring and drawing both go through the same cached render,
 * so their widths agree. The const methods still change the cache, the face's current size and its
 * glyph slot, so threads must not share one renderer.
 */
#include "GlyphRenderer.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "Canvas.h"

namespace respack {

struct GlyphRenderer::Impl {
    // Rendered glyphs by size and code point; region names repeat the same few letters.
    mutable std::map<std::pair<int, uint32_t>, Glyph> cache;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    mutable int size = 0;

    // Every use of size-dependent face data calls this first, since render and the metrics getters
    // share one face and may ask for different sizes.
    void setSize(int pixelSize) const
    {
        if (size != pixelSize) {
            FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
            size = pixelSize;
        }
    }
};

GlyphRenderer::GlyphRenderer(const std::string& fontFile) : mImpl(std::make_unique<Impl>())
{
    if (FT_Init_FreeType(&mImpl->library))
        throw std::runtime_error("cannot start FreeType");
    if (FT_New_Face(mImpl->library, fontFile.c_str(), 0, &mImpl->face)) {
        // A throwing constructor never reaches the destructor, so the library is released here.
        FT_Done_FreeType(mImpl->library);
        throw std::runtime_error("cannot open font " + fontFile);
    }
}

GlyphRenderer::~GlyphRenderer()
{
    FT_Done_Face(mImpl->face);
    FT_Done_FreeType(mImpl->library);
}

bool GlyphRenderer::hasGlyph(uint32_t codepoint) const
{
    return FT_Get_Char_Index(mImpl->face, codepoint) != 0;
}

const Glyph& GlyphRenderer::render(uint32_t codepoint, int pixelSize) const
{
    // The entry exists before rendering, so a missing or failed glyph stays cached as blank with
    // zero advance and takes no room in the text.
    auto [it, fresh] = mImpl->cache.try_emplace({ pixelSize, codepoint });
    Glyph& g = it->second;
    if (!fresh)
        return g;
    mImpl->setSize(pixelSize);
    FT_UInt index = FT_Get_Char_Index(mImpl->face, codepoint);
    if (!index || FT_Load_Glyph(mImpl->face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING))
        return g;
    FT_GlyphSlot slot = mImpl->face->glyph;
    g.width = static_cast<int>(slot->bitmap.width);
    g.height = static_cast<int>(slot->bitmap.rows);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    // Advances are in 1/64 pixel, rounded to nearest: 600 (9.375) gives 9, 608 (9.5) gives 10.
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    g.coverage.resize(static_cast<size_t>(g.width) * g.height);
    for (int y = 0; y < g.height; ++y) {
        // Rows in FreeType's buffer lie pitch bytes apart, which can exceed the width; the copy
        // packs them tightly.
        const uint8_t* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
        std::copy_n(row, g.width, &g.coverage[static_cast<size_t>(y) * g.width]);
    }
    return g;
}

int GlyphRenderer::ascender(int pixelSize) const
{
    mImpl->setSize(pixelSize);
    // Rounds up, so 1217/64 gives 20 and not 19.
    return static_cast<int>((mImpl->face->size->metrics.ascender + 63) >> 6);
}

int GlyphRenderer::descender(int pixelSize) const
{
    mImpl->setSize(pixelSize);
    return static_cast<int>((-mImpl->face->size->metrics.descender + 63) >> 6);
}

int GlyphRenderer::textWidth(std::string_view utf8, int pixelSize) const
{
    int w = 0;
    for (uint32_t c : decodeUtf8(utf8))
        w += render(c, pixelSize).advance;
    return w;
}

void GlyphRenderer::draw(Canvas& canvas, int x, int baselineY, std::string_view utf8, int pixelSize, uint32_t argb) const
{
    for (uint32_t c : decodeUtf8(utf8)) {
        const Glyph& g = render(c, pixelSize);
        if (g.width > 0)
            canvas.blendMask(x + g.left, baselineY - g.top, g.coverage.data(), g.width, g.height, g.width, argb);
        x += g.advance;
    }
}

std::vector<uint32_t> GlyphRenderer::decodeUtf8(std::string_view s)
{
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // A stray continuation byte or a sequence cut off by the end becomes U+FFFD, and decoding
        // resumes at the next byte.
        if (n == 0 || i + n > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        uint32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k < n; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2)
                ok = false;
            // Each continuation byte adds six bits: E4 B8 AD goes 4, 0x138, 0x4E2D.
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        i += ok ? n : 1;
    }
    return out;
}

}
