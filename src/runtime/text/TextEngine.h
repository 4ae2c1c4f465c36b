#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace runtime::text {

// One resolved character format (every property set).
struct TextStyle {
    std::string font;
    double size = 12;
    uint32_t color = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::string align = "left";
    bool kerning = false;
    double letterSpacing = 0;
    double leading = 0;
    double leftMargin = 0;
    double rightMargin = 0;
    double indent = 0;

    bool operator==(const TextStyle&) const = default;
};

// Where each UTF-16 unit of a laid-out text sits, relative to the text area's origin
// (inside the field's 2-pixel gutter).
struct TextLine {
    int32_t begin = 0; // first unit
    int32_t end = 0; // one past the last unit, line break included
    double x = 0;
    double y = 0;
    double width = 0;
    double ascent = 0;
    double descent = 0;
    double leading = 0;
};

struct CharBox {
    double x = 0;
    double advance = 0;
    int32_t line = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    std::vector<CharBox> chars;
    double textWidth = 0;
    double textHeight = 0;
};

// The device font: lays out and rasterises text with the one font installed for it. Without
// the font file, layout still answers with estimated metrics and nothing is drawn.
class TextEngine {
public:
    static TextEngine& instance();

    bool hasFont() const;
    // Ascent plus descent of one line of the given size.
    double lineHeight(double size);

    // Lays out `text` with one style index per unit. A negative wrap width never wraps;
    // `boxWidth` places centred and right-aligned lines.
    TextLayout layout(const std::u16string& text, const std::vector<uint16_t>& styleOf, const std::vector<TextStyle>& styles,
        double wrapWidth, double boxWidth);

    // Draws the laid-out text over premultiplied ARGB pixels, the text area's origin at
    // (originX, originY), clipped to (clipX0, clipY0)-(clipX1, clipY1).
    void render(const TextLayout& layout, const std::u16string& text, const std::vector<uint16_t>& styleOf,
        const std::vector<TextStyle>& styles, uint32_t* pixels, int width, int height, int stride, double originX,
        double originY, int clipX0, int clipY0, int clipX1, int clipY1);

    ~TextEngine();

private:
    TextEngine();
    struct Impl;
    Impl* mImpl;
};

// Blends a premultiplied colour of coverage `alpha` (0..255) over one premultiplied pixel.
void blendPixel(uint32_t& dst, uint32_t rgb, uint32_t alpha);

}
