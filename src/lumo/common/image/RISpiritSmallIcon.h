/*
 * Fixes KindImage to SpiritSmallIcon, whose record lies inside the table's "items" record.
 */
#pragma once

#include "lumo/common/image/KindImage.h"

namespace lumo::common::image {

class RISpiritSmallIcon : public KindImage {
public:
    RISpiritSmallIcon(int32_t id, int32_t poolId) : KindImage(id, poolId, ImageKind::SpiritSmallIcon) {}
};

}
