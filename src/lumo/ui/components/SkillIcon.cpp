/*
 * Looks the skill up in the table and, only when a record exists, hands its aptitude to the base
 * build as the background grade. The engraved badge is separate: a one-row layout table fills its
 * handle, and the cell is flattened again after the badge changes.
 */
#include "lumo/ui/components/SkillIcon.h"

#include "engine/display/Image.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Elements.h"

namespace lumo::ui::components {

// The engraved badge overhangs the top left corner.
const layout::Row<SkillIcon> SkillIcon::kKeying[] = {
    { .name = "keying", .shared = &GameUI::atlas_icon, .region = "keying_icon", .x = layout::rw(-6), .y = layout::r(-6),
        .bind = layout::to<&SkillIcon::_keyingIcon> },
};

SkillIcon::SkillIcon(int32_t skillId, int32_t poolId, double scaleValue) : SkillCellBase(skillId, scaleValue)
{
    runtime::Value record = lumo::common::dat::DatTool::getDatObj("Skill", runtime::Value(skillId));
    if (!record.isNullish())
        build(poolId, record["aptitude"].toInt32());
}

void SkillIcon::addKeyingIcon()
{
    // Dropping first keeps a repeated call from stacking a second badge.
    layout::drop(_keyingIcon);
    layout::build(*this, kKeying);
    if (_keyingIcon)
        flattenCell();
}

void SkillIcon::removeKeyingIcon()
{
    layout::drop(_keyingIcon);
    flattenCell();
}

}
