/*
 * Fixes KindImage to ItemSmallIcon, which shares its atlas with other ids of the type.
 */
#pragma once

#include "lumo/common/image/KindImage.h"

namespace lumo::common::image {

class RIItemSmallIcon : public KindImage {
public:
    RIItemSmallIcon(int32_t id, int32_t poolId) : KindImage(id, poolId, ImageKind::ItemSmallIcon) {}
};

}
