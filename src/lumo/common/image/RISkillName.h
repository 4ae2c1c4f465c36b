/*
 * Fixes KindImage to SkillName, the iconName.texture region of a Skill record.
 */
#pragma once

#include "lumo/common/image/KindImage.h"

namespace lumo::common::image {

class RISkillName : public KindImage {
public:
    RISkillName(int32_t id, int32_t poolId) : KindImage(id, poolId, ImageKind::SkillName) {}
};

}
