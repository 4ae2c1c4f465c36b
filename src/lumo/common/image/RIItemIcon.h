/*
 * Fixes KindImage to ItemIcon, whose table is the item type of the id.
 */
#pragma once

#include "lumo/common/image/KindImage.h"

namespace lumo::common::image {

class RIItemIcon : public KindImage {
public:
    RIItemIcon(int32_t id, int32_t poolId) : KindImage(id, poolId, ImageKind::ItemIcon) {}
};

}
