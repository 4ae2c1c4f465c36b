#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "runtime/Object.h"
#include "engine/Forward.h"

namespace toolkit::text {

// How a bitmap-font label looks: font, size, colour, letter spacing, alignment and kerning.
// A plain value holder, read by the renderer at every rebuild.
class BitmapFontTextFormat : public runtime::Object {
public:
    // The font is a BitmapFont or the name of a font registered with the engine's text
    // field; anything else raises ArgumentError.
    explicit BitmapFontTextFormat(const runtime::Value& font, double size = std::numeric_limits<double>::quiet_NaN(),
        uint32_t color = 0xFFFFFF, std::string align = "left");

    std::string className() const override { return "toolkit.text::BitmapFontTextFormat"; }

    // Empty when there is no font.
    std::string fontName() const;

    runtime::Ref<engine::text::BitmapFont> font;
    uint32_t color = 0xFFFFFF;
    // NaN: the font's own size.
    double size = std::numeric_limits<double>::quiet_NaN();
    double letterSpacing = 0;
    // "left", "center" or "right".
    std::string align = "left";
    bool isKerningEnabled = true;
};

}
