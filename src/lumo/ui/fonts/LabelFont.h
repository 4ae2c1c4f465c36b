#pragma once

#include "engine/text/BitmapFont.h"

namespace lumo::ui::fonts {

// A bitmap font of embedded data; made only by FontManager::labelFont().
class LabelFont : public engine::text::BitmapFont {
public:
    static constexpr const char* FontXML = "LabelFont_FontXML";
    static constexpr const char* FontClass = "LabelFont_FontClass";
    static constexpr const char* NAME_NO_CHINESE_FONT = "LabelFont";

    LabelFont();

    std::string className() const override { return "lumo.ui.fonts::LabelFont"; }
};

}
