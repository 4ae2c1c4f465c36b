#pragma once

#include "lumo/ui/components/SkillCellBase.h"
#include "lumo/ui/components/layout/Builder.h"

namespace lumo::ui::components {

// A skill by id, graded by the skill table, with the optional training mark and engraved
// badge. Without a record the cell stays empty.
class SkillIcon : public SkillCellBase {
public:
    SkillIcon(int32_t skillId, int32_t poolId, double scaleValue = 1);

    std::string className() const override { return "lumo.ui.components::SkillIcon"; }

    virtual void addKeyingIcon();
    virtual void removeKeyingIcon();
    runtime::Ref<engine::display::Image> keyingIcon() const { return _keyingIcon; }

private:
    static const layout::Row<SkillIcon> kKeying[];

    layout::Handle<engine::display::Image> _keyingIcon;
};

}
