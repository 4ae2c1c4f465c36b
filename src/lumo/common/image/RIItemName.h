/*
 * Fixes KindImage to ItemName, reading iconName.texture where ItemIcon reads icon.texture.
 */
#pragma once

#include "lumo/common/image/KindImage.h"

namespace lumo::common::image {

class RIItemName : public KindImage {
public:
    RIItemName(int32_t id, int32_t poolId) : KindImage(id, poolId, ImageKind::ItemName) {}
};

}
