/*
 * Fixes KindImage to FaceBodyName, which takes its region from bodyName.texture in table Face.
 */
#pragma once

#include "lumo/common/image/KindImage.h"

namespace lumo::common::image {

class RIFaceBodyName : public KindImage {
public:
    RIFaceBodyName(int32_t id, int32_t poolId) : KindImage(id, poolId, ImageKind::FaceBodyName) {}
};

}
