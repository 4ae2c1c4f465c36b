/*
 * Fixes KindImage to StoneIcon, which reports 100 as its size even before loading.
 */
#pragma once

#include "lumo/common/image/KindImage.h"

namespace lumo::common::image {

class RIStoneIcon : public KindImage {
public:
    RIStoneIcon(int32_t id, int32_t poolId) : KindImage(id, poolId, ImageKind::StoneIcon) {}
};

}
