#pragma once

#include <cmath>
#include <string>

#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/SkillIcon.h"
#include "lumo/ui/fonts/FontSize.h"

// What the seclusion's pane and result window share: a member's head or a skill with its
// name under it.
namespace lumo::ui::displays::qiyu::xiulian::parts {

// The head or skill icon of the training pictures: a skill at scale 1, then the UI scale.
inline runtime::Ref<engine::display::Sprite> trainingIcon(int32_t id, int32_t poolId, bool isRole, double u, std::string& name)
{
    if (isRole) {
        auto head = runtime::make<components::RoleHeadCell>(id, poolId);
        name = head->dat()["name"].isString() ? head->dat()["name"].toString() : "";
        return head;
    }
    auto skill = runtime::make<components::SkillIcon>(id, poolId, 1);
    skill->setScale(u);
    name = skill->skillName();
    return skill;
}

}
