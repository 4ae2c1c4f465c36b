/*
 * Declares the guild row of the join list, which adds the application state to the common guild
 * row.
 */
#pragma once

#include "lumo/ui/displays/family/FamilyGuildRow.h"

namespace lumo::ui::displays::family {

// A guild to join; its panel also sends or withdraws the application.
class FamilyJoinCell : public FamilyGuildRow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family::FamilyJoinCell";
    static constexpr Style STYLE { .screenWide = false, .textRise = 55, .joins = true };

    FamilyJoinCell() : FamilyGuildRow(STYLE) {}
    static runtime::Ref<FamilyJoinCell> create(const runtime::Ref<engine::textures::TextureAtlas>& atlas,
        const runtime::Ref<net::data::banghui::Banghui>& data);
    std::string className() const override { return NAME; }

    // Records the new state, then redraws the label and, where the button exists, its two icons; 1
    // stands for a pending application.
    void updateStatsTf(int32_t applied);
    void onJoin() override;

    std::string status() const;

protected:
    void panelShown() override;
};

}
