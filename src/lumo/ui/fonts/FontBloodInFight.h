#pragma once

#include "engine/text/BitmapFont.h"

namespace lumo::ui::fonts {

// A bitmap font of embedded data; made only by FontManager::fightBloodFont().
class FontBloodInFight : public engine::text::BitmapFont {
public:
    static constexpr const char* FontXML = "FontBloodInFight_FontXML";
    static constexpr const char* FontClass = "FontBloodInFight_FontClass";

    FontBloodInFight();

    std::string className() const override { return "lumo.ui.fonts::FontBloodInFight"; }
};

}
