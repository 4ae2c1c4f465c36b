/*
 * Sets up the shared guild row for the ranking through a constant style passed to the base
 * constructor. Rows should come from create, since the constructor alone leaves out the init call
 * with the data.
 */
#pragma once

#include "lumo/ui/displays/family/FamilyGuildRow.h"

namespace lumo::ui::displays::family {

// A guild of the ranking, its backgrounds as wide as the screen.
class FamilyRankRender : public FamilyGuildRow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family::FamilyRankRender";
    static constexpr Style STYLE { .screenWide = true, .textRise = 45, .joins = false };

    FamilyRankRender() : FamilyGuildRow(STYLE) {}
    static runtime::Ref<FamilyRankRender> create(const runtime::Ref<engine::textures::TextureAtlas>& atlas,
        const runtime::Ref<net::data::banghui::Banghui>& data);
    std::string className() const override { return NAME; }
};

}
