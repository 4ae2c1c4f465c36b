/*
 * Lays out UTF-16 text as lines and character boxes, and blends its glyphs into 32-bit pixels,
 * using FreeType. layout runs first; render then needs its result together with the same text and
 * styles, since it looks up boxes by text index. Both take glyphs from one cache in Impl, where a
 * single face is switched between sizes as needed. Without a usable font the layout still works
 * from estimated sizes, and no glyph shapes are drawn.
 */
#include "runtime/text/TextEngine.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace runtime::text {

namespace {

// WenQuanYi Micro Hei stands in for the phone's device font (it covers Latin and CJK).
constexpr const char* FONT_PATHS[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
};

constexpr size_t MAX_CACHED_GLYPHS = 16384;

// One rendered character. left runs from the pen to the first column and top from the baseline up
// to the first row, in pixels; coverage holds width * rows bytes with no padding.
struct Glyph {
    double advance = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
    std::vector<uint8_t> coverage;
};

struct Metrics {
    double ascent = 0;
    double descent = 0;
};

bool isLineBreak(char16_t c) { return c == u'\n' || c == u'\r'; }

// These characters draw no glyph, never force a wrap and do not count towards a line's width when
// they trail. 0x3000 is the ideographic space.
bool isSpace(uint32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Scripts written without spaces may break between any two characters.
bool breaksAnywhere(uint32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF)
        || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Used for the estimated advance when a glyph cannot be loaded.
bool isWide(uint32_t c) { return breaksAnywhere(c) || c >= 0x3000; }

// Marks that close a phrase never open a line, and marks that open one never end a line: a
// break beside them moves the character before (or after) along with them.
bool opensNoLine(uint32_t c)
{
    // ，。、；：！？）」』】》〉〕］｝”’…～~%％,.;:!?)]}·・ー, as code points: the marks are no text of the game's own.
    static constexpr uint32_t closing[] = { 0xFF0C, 0x3002, 0x3001, 0xFF1B, 0xFF1A, 0xFF01, 0xFF1F, 0xFF09, 0x300D, 0x300F, 0x3011, 0x300B, 0x3009, 0x3015, 0xFF3D, 0xFF5D, 0x201D, 0x2019, 0x2026, 0xFF5E, 0x007E, 0x0025, 0xFF05, 0x002C, 0x002E, 0x003B, 0x003A, 0x0021, 0x003F, 0x0029, 0x005D, 0x007D, 0x00B7, 0x30FB, 0x30FC };
    return std::find(std::begin(closing), std::end(closing), c) != std::end(closing);
}

bool endsNoLine(uint32_t c)
{
    // （「『【《〈〔［｛“‘([{
    static constexpr uint32_t opening[] = { 0xFF08, 0x300C, 0x300E, 0x3010, 0x300A, 0x3008, 0x3014, 0xFF3B, 0xFF5B, 0x201C, 0x2018, 0x0028, 0x005B, 0x007B };
    return std::find(std::begin(opening), std::end(opening), c) != std::end(opening);
}

// Joins a surrogate pair and sets units to 2: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
// 0x1F600. A lone surrogate comes back as it is with units 1, so callers always move forward.
uint32_t codePointAt(const std::u16string& text, size_t i, int& units)
{
    char16_t c = text[i];
    units = 1;
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size()) {
        char16_t d = text[i + 1];
        if (d >= 0xDC00 && d <= 0xDFFF) {
            units = 2;
            return 0x10000 + ((static_cast<uint32_t>(c) - 0xD800) << 10) + (static_cast<uint32_t>(d) - 0xDC00);
        }
    }
    return c;
}

// Size in 1/64 pixel, used both as cache key and as FreeType's character size. 12 gives 768;
// anything below 1 gives 64 and anything above 512 gives 32768.
int64_t sizeKey(double size) { return std::llround(std::clamp(size, 1.0, 512.0) * 64); }

}

// Draws rgb over a pixel whose colour is premultiplied by its alpha. White at alpha 128 over
// 0xFF000000 gives 128 in each colour channel and 128 + 127 = 255 for alpha, so 0xFF808080.
void blendPixel(uint32_t& dst, uint32_t rgb, uint32_t alpha)
{
    if (alpha == 0)
        return;
    uint32_t inv = 255 - alpha;
    auto channel = [&](int shift) {
        uint32_t s = ((rgb >> shift) & 0xFF) * alpha / 255;
        uint32_t d = (dst >> shift) & 0xFF;
        return std::min<uint32_t>(255, s + (d * inv + 127) / 255);
    };
    uint32_t a = std::min<uint32_t>(255, alpha + (((dst >> 24) & 0xFF) * inv + 127) / 255);
    dst = (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
}

// Owns the FreeType handles and the caches. A null face means no font, and currentSize starts at
// -1, which no key equals, so the first select sets the size.
struct TextEngine::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    int64_t currentSize = -1;
    std::unordered_map<uint64_t, Glyph> glyphs;
    std::unordered_map<int64_t, Metrics> metrics;

    Impl()
    {
        if (FT_Init_FreeType(&library) != 0) {
            library = nullptr;
            return;
        }
        // The first path that opens wins. The face is reset after a failure, so null reliably
        // means that none did.
        for (const char* path : FONT_PATHS)
            if (FT_New_Face(library, path, 0, &face) == 0)
                break;
            else
                face = nullptr;
    }

    ~Impl()
    {
        // The face goes first: closing the library also destroys its faces, and releasing one
        // afterwards would touch freed memory.
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }

    // Makes key the face's active size. At 72 dpi a point is a pixel, so the key is a pixel size.
    // currentSize changes after success alone, so a failed size is tried again.
    bool select(int64_t key)
    {
        if (!face)
            return false;
        if (key != currentSize) {
            if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(key), 72, 72) != 0)
                return false;
            currentSize = key;
        }
        return true;
    }

    Metrics metricsFor(double size)
    {
        int64_t key = sizeKey(size);
        auto found = metrics.find(key);
        if (found != metrics.end())
            return found->second;
        Metrics m;
        if (select(key)) {
            // A line is one em, split as the face splits its own taller line: a device font's
            // line is its size, and the pages size their fields for that.
            const double px = key / 64.0, above = face->ascender, below = -face->descender;
            // FreeType's descender is normally negative, hence the sign change above. With
            // ascender 900 and descender -300, size 20 gives round(20 * 900 / 1200) = 15 above the
            // baseline and the remaining 5 below, so the sum stays exactly 20.
            m.ascent = above + below > 0 ? std::round(px * above / (above + below)) : std::ceil(px * 0.8);
            m.descent = px - m.ascent;
        } else {
            // Both parts round up here, so the line can exceed its size: 12 gives 10 + 3 = 13.
            double px = key / 64.0;
            m.ascent = std::ceil(px * 0.8);
            m.descent = std::ceil(px * 0.2);
        }
        metrics.emplace(key, m);
        return m;
    }

    // The reference lasts until a later call clears the full cache, so use it before asking for
    // another glyph.
    const Glyph& glyph(uint32_t codePoint, const TextStyle& style)
    {
        int64_t key = sizeKey(style.size);
        // The code point fills the upper 32 bits. The size key takes at most 32768 << 2 below
        // them, and the two lowest bits hold bold and italic, so different glyphs cannot share an
        // id. Colour and spacing are left out because they do not change the shape.
        uint64_t id = (static_cast<uint64_t>(codePoint) << 32) ^ (static_cast<uint64_t>(key) << 2)
            ^ (style.bold ? 1 : 0) ^ (style.italic ? 2 : 0);
        auto found = glyphs.find(id);
        if (found != glyphs.end())
            return found->second;
        // Many sizes of a large character set would grow the cache without end.
        if (glyphs.size() >= MAX_CACHED_GLYPHS)
            glyphs.clear();
        Glyph g;
        if (!load(codePoint, style, key, g)) {
            // No font: an estimate keeps sizes stable.
            g.advance = key / 64.0 * (isWide(codePoint) ? 1.0 : 0.55);
        }
        return glyphs[id] = std::move(g);
    }

    // Returns false when no advance could be read, which makes the caller estimate one. Bitmaps
    // embedded in the font are refused, because bold and italic are made by changing the outline.
    bool load(uint32_t codePoint, const TextStyle& style, int64_t key, Glyph& g)
    {
        if (!select(key))
            return false;
        FT_UInt index = FT_Get_Char_Index(face, codePoint);
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
            return false;
        FT_GlyphSlot slot = face->glyph;
        FT_Pos strength = 0;
        if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
            if (style.bold) {
                // One pixel of weight per 24 pixels of size: size 24 has key 1536, and 1536 / 24 =
                // 64 units, or one pixel.
                strength = static_cast<FT_Pos>(key / 24);
                FT_Outline_Embolden(&slot->outline, strength);
            }
            if (style.italic) {
                // 0x3800 / 0x10000 is 0.21875 in 16.16 fixed point, so a point 16 pixels above the
                // baseline moves 3.5 pixels to the right.
                FT_Matrix shear { 0x10000, 0x3800, 0, 0x10000 };
                FT_Outline_Transform(&slot->outline, &shear);
            }
        }
        // Emboldening the outline leaves the slot's advance alone, so the extra weight is added
        // here.
        g.advance = (slot->advance.x + strength) / 64.0;
        // Still a success: the advance is known, so the character keeps its width and just draws
        // nothing.
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
            return true;
        const FT_Bitmap& bm = slot->bitmap;
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.width = static_cast<int>(bm.width);
        g.rows = static_cast<int>(bm.rows);
        g.coverage.resize(static_cast<size_t>(g.width) * g.rows);
        // Copied because the next load reuses the slot's buffer. Source rows are pitch bytes
        // apart, which may be more than the width.
        for (int y = 0; y < g.rows; ++y)
            for (int x = 0; x < g.width; ++x)
                g.coverage[static_cast<size_t>(y) * g.width + x] = bm.buffer[y * bm.pitch + x];
        return true;
    }

    double kerning(uint32_t left, uint32_t right, const TextStyle& style)
    {
        // The size is selected first because FreeType scales kerning to the face's current size.
        if (!style.kerning || !face || !FT_HAS_KERNING(face) || !select(sizeKey(style.size)))
            return 0;
        FT_Vector delta;
        if (FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_DEFAULT, &delta) != 0)
            return 0;
        return delta.x / 64.0;
    }
};

TextEngine& TextEngine::instance()
{
    static TextEngine engine;
    return engine;
}

TextEngine::TextEngine() : mImpl(new Impl) {}

TextEngine::~TextEngine() { delete mImpl; }

bool TextEngine::hasFont() const { return mImpl->face != nullptr; }

double TextEngine::lineHeight(double size)
{
    Metrics m = mImpl->metricsFor(size);
    return m.ascent + m.descent;
}

// Fills one box per UTF-16 unit. A negative wrapWidth turns wrapping off; boxWidth is used for
// alignment alone. Empty text still gets one line, with the height of its style.
TextLayout TextEngine::layout(const std::u16string& text, const std::vector<uint16_t>& styleOf,
    const std::vector<TextStyle>& styles, double wrapWidth, double boxWidth)
{
    TextLayout out;
    out.chars.resize(text.size());
    static const TextStyle fallback;
    // Tolerates short input: an index past styleOf takes its last entry, and a style number past
    // the list takes the last style.
    auto styleAt = [&](size_t i) -> const TextStyle& {
        if (styles.empty())
            return fallback;
        size_t s = i < styleOf.size() ? styleOf[i] : (styleOf.empty() ? 0 : styleOf.back());
        return styles[std::min(s, styles.size() - 1)];
    };

    size_t i = 0;
    double y = 0;
    do {
        // One line: from i up to a hard break, or to the last break opportunity that fits.
        TextLine line;
        line.begin = static_cast<int32_t>(i);
        const TextStyle& first = styleAt(i);
        double x = first.leftMargin + first.indent;
        const double limit = wrapWidth < 0 ? INFINITY : wrapWidth - first.rightMargin;
        // SIZE_MAX means that this line has no allowed break so far.
        size_t breakAt = SIZE_MAX;
        double widthAtBreak = 0;
        double contentWidth = 0;
        uint32_t previous = 0;
        size_t end = i;
        bool hardBreak = false;
        while (end < text.size()) {
            if (isLineBreak(text[end])) {
                // A CR LF pair counts as one break, and both units share a box of zero width.
                bool crlf = text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n';
                out.chars[end] = { x, 0, static_cast<int32_t>(out.lines.size()) };
                if (crlf)
                    out.chars[end + 1] = out.chars[end];
                end += crlf ? 2 : 1;
                hardBreak = true;
                break;
            }
            int units = 1;
            uint32_t cp = codePointAt(text, end, units);
            const TextStyle& style = styleAt(end);
            double advance = mImpl->glyph(cp, style).advance + style.letterSpacing;
            if (previous)
                x += mImpl->kerning(previous, cp, style);
            bool space = isSpace(cp);
            // A break before this character, where the marks around it allow one.
            const bool breakBefore = breaksAnywhere(cp) && end > static_cast<size_t>(line.begin) && !opensNoLine(cp) && !endsNoLine(previous);
            // Spaces may hang past the limit. The first character of a line is placed even when it
            // is too wide, since otherwise the line would stay empty and the loop would never
            // advance.
            if (!space && x + advance > limit && end > static_cast<size_t>(line.begin)) {
                // With no allowed break on the line, it breaks here all the same.
                if (breakAt == SIZE_MAX || breakBefore) {
                    breakAt = end;
                    widthAtBreak = contentWidth;
                }
                break;
            }
            if (breakBefore) {
                breakAt = end;
                widthAtBreak = contentWidth;
            }
            // Boxes written past the final break are overwritten when the next line lays those
            // characters out again.
            out.chars[end] = { x, advance, static_cast<int32_t>(out.lines.size()) };
            // The second half of a surrogate pair gets an empty box at the character's right edge.
            if (units == 2)
                out.chars[end + 1] = { x + advance, 0, static_cast<int32_t>(out.lines.size()) };
            x += advance;
            if (!space)
                contentWidth = x;
            int nextUnits = 1;
            const uint32_t next = end + units < text.size() ? codePointAt(text, end + units, nextUnits) : 0;
            // A break after a space or an unspaced script's character, unless the next mark may
            // not open a line or this one may not end it.
            if ((space || breaksAnywhere(cp)) && !opensNoLine(next) && !endsNoLine(cp)) {
                breakAt = end + units;
                widthAtBreak = contentWidth;
            }
            previous = cp;
            end += units;
        }
        // With 10-pixel characters and a limit of 50, "aaa bbb" overflows at the second b. The
        // line goes back to index 4, after the space, with width 30, and "bbb" starts the next
        // one.
        if (!hardBreak && end < text.size()) {
            // Wrapped: the rest starts at the break opportunity.
            end = breakAt;
            contentWidth = widthAtBreak;
        }
        line.end = static_cast<int32_t>(end);
        line.width = contentWidth;

        double ascent = 0, descent = 0, leading = 0;
        // The tallest ascent, descent and leading are found separately. The bounds let empty text
        // run once at k == 0, so that its line gets a height.
        for (size_t k = line.begin; k < std::max<size_t>(end, line.begin + 1) && (k < text.size() || k == 0); ++k) {
            const TextStyle& s = styleAt(k);
            Metrics m = mImpl->metricsFor(s.size);
            ascent = std::max(ascent, m.ascent);
            descent = std::max(descent, m.descent);
            leading = std::max(leading, s.leading);
        }
        line.ascent = ascent;
        line.descent = descent;
        line.leading = leading;
        line.y = y;
        if (first.align == "center")
            line.x = std::floor((boxWidth - line.width) / 2);
        else if (first.align == "right")
            line.x = boxWidth - line.width;
        // A line wider than its box would get a negative x when centred or right-aligned; it
        // starts at the left edge instead.
        line.x = std::max(0.0, line.x);
        for (size_t k = line.begin; k < end; ++k)
            out.chars[k].line = static_cast<int32_t>(out.lines.size());
        out.lines.push_back(line);
        out.textWidth = std::max(out.textWidth, line.width);
        y += ascent + descent + leading;
        i = end;
        // "a\n" gives two lines, [0, 2) and [2, 2); the second copies the metrics of the first.
        if (hardBreak && i == text.size()) {
            // A closing line break opens an empty last line.
            TextLine empty = line;
            empty.begin = empty.end = static_cast<int32_t>(i);
            empty.width = 0;
            empty.x = 0;
            empty.y = y;
            out.lines.push_back(empty);
            y += ascent + descent + leading;
            break;
        }
    } while (i < text.size());

    if (!text.empty()) {
        const TextLine& last = out.lines.back();
        // The leading below the last line is not part of the text height.
        out.textHeight = last.y + last.ascent + last.descent;
    }
    return out;
}

// stride counts pixels, not bytes, and the clip rectangle excludes its right and bottom edges. It
// is first cut to the width and height, so the loops stay inside them.
void TextEngine::render(const TextLayout& layout, const std::u16string& text, const std::vector<uint16_t>& styleOf,
    const std::vector<TextStyle>& styles, uint32_t* pixels, int width, int height, int stride, double originX,
    double originY, int clipX0, int clipY0, int clipX1, int clipY1)
{
    clipX0 = std::max(clipX0, 0);
    clipY0 = std::max(clipY0, 0);
    clipX1 = std::min(clipX1, width);
    clipY1 = std::min(clipY1, height);
    if (styles.empty() || clipX0 >= clipX1 || clipY0 >= clipY1)
        return;
    for (size_t i = 0; i < text.size();) {
        int units = 1;
        uint32_t cp = codePointAt(text, i, units);
        const TextStyle& style = styles[std::min<size_t>(i < styleOf.size() ? styleOf[i] : 0, styles.size() - 1)];
        const CharBox& box = layout.chars[i];
        const TextLine& line = layout.lines[static_cast<size_t>(box.line)];
        int lineIndex = box.line;
        // Line breaks have boxes but nothing to draw.
        bool drawn = static_cast<int32_t>(i) < line.end && !isLineBreak(text[i]);
        i += units;
        if (!drawn || lineIndex < 0)
            continue;
        double baseline = originY + line.y + line.ascent;
        double penX = originX + line.x + box.x;
        const uint32_t rgb = style.color & 0xFFFFFF;
        if (!isSpace(cp)) {
            const Glyph& g = mImpl->glyph(cp, style);
            // The pen is rounded to whole pixels because cached glyphs have no fractional
            // position. Rows count downwards, so top is subtracted.
            int gx = static_cast<int>(std::lround(penX)) + g.left;
            int gy = static_cast<int>(std::lround(baseline)) - g.top;
            for (int row = 0; row < g.rows; ++row) {
                int py = gy + row;
                if (py < clipY0 || py >= clipY1)
                    continue;
                for (int col = 0; col < g.width; ++col) {
                    int px = gx + col;
                    if (px < clipX0 || px >= clipX1)
                        continue;
                    blendPixel(pixels[py * stride + px], rgb, g.coverage[static_cast<size_t>(row) * g.width + col]);
                }
            }
        }
        if (style.underline) {
            int uy = static_cast<int>(std::lround(baseline)) + std::max(1, static_cast<int>(style.size / 12));
            int thickness = std::max(1, static_cast<int>(style.size / 14));
            for (int t = 0; t < thickness; ++t) {
                int py = uy + t;
                if (py < clipY0 || py >= clipY1)
                    continue;
                // Rounding outwards leaves no gap between the underlines of neighbouring
                // characters.
                int x0 = std::max(clipX0, static_cast<int>(std::floor(penX)));
                int x1 = std::min(clipX1, static_cast<int>(std::ceil(penX + box.advance)));
                for (int px = x0; px < x1; ++px)
                    blendPixel(pixels[py * stride + px], rgb, 255);
            }
        }
    }
}

}
