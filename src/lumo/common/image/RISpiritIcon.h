/*
 * Fixes KindImage to SpiritIcon, which reports 183 as its size even before loading.
 */
#pragma once

#include "lumo/common/image/KindImage.h"

namespace lumo::common::image {

class RISpiritIcon : public KindImage {
public:
    RISpiritIcon(int32_t id, int32_t poolId) : KindImage(id, poolId, ImageKind::SpiritIcon) {}
};

}
