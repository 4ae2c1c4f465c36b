#pragma once

#include "engine/text/BitmapFont.h"

namespace lumo::ui::fonts {

// A bitmap font of embedded data; made only by FontManager::equipFont().
class EquipNameFont : public engine::text::BitmapFont {
public:
    static constexpr const char* FontXML = "EquipNameFont_FontXML";
    static constexpr const char* FontClass = "EquipNameFont_FontClass";

    EquipNameFont();

    std::string className() const override { return "lumo.ui.fonts::EquipNameFont"; }
};

}
