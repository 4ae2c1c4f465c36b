/*
 * Fixes KindImage to SkillSmallIcon, which reads smallIcon.texture from table Skill.
 */
#pragma once

#include "lumo/common/image/KindImage.h"

namespace lumo::common::image {

class RISkillSmallIcon : public KindImage {
public:
    RISkillSmallIcon(int32_t id, int32_t poolId) : KindImage(id, poolId, ImageKind::SkillSmallIcon) {}
};

}
