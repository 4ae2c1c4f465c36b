#pragma once

#include "engine/text/BitmapFont.h"

namespace lumo::ui::fonts {

// A bitmap font of embedded data; made only by FontManager::commonFont().
class CommonFont : public engine::text::BitmapFont {
public:
    static constexpr const char* FontXML = "CommonFont_FontXML";
    static constexpr const char* FontClass = "CommonFont_FontClass";

    CommonFont();

    std::string className() const override { return "lumo.ui.fonts::CommonFont"; }
};

}
