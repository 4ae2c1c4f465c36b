/*
 * Fixes KindImage to SkillIcon, so the table is Skill whatever the id's prefix.
 */
#pragma once

#include "lumo/common/image/KindImage.h"

namespace lumo::common::image {

class RISkillIcon : public KindImage {
public:
    RISkillIcon(int32_t id, int32_t poolId) : KindImage(id, poolId, ImageKind::SkillIcon) {}
};

}
