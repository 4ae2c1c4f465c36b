/*
 * Fixes KindImage to FaceBody, whose atlas follows the region name, not the id.
 */
#pragma once

#include "lumo/common/image/KindImage.h"

namespace lumo::common::image {

class RIFaceBody : public KindImage {
public:
    RIFaceBody(int32_t id, int32_t poolId) : KindImage(id, poolId, ImageKind::FaceBody) {}
};

}
