#pragma once

#include "lumo/ui/displays/fight/FightRoleCell.h"

namespace lumo::ui::displays::family::familyFight {

// One row of the guild battle replay: a fight row in the guild's style. A side-1 fighter
// without a face keeps the face of the round before, which stays on screen; the row then
// strips itself to that face when the next round comes (`remvoeDis`).
class FFFightRoleCell : public fight::FightRoleCell {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family.familyFight::FFFightRoleCell";

    explicit FFFightRoleCell(runtime::Ref<engine::textures::TextureAtlas> atlas, bool tomove = true, bool leftMove = true);
    std::string className() const override { return NAME; }

    // The third value (the report type) is carried for the caller and not used.
    void addDamage(int32_t side, double damage, int32_t);
    // Takes away everything but the side-1 face.
    void remvoeDis();

private:
    static const Row kLeft[];
    static const Row kRight[];
};

}
