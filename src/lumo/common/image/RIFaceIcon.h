/*
 * Fixes KindImage to FaceIcon, which reads icon.texture from table Face.
 */
#pragma once

#include "lumo/common/image/KindImage.h"

namespace lumo::common::image {

class RIFaceIcon : public KindImage {
public:
    RIFaceIcon(int32_t id, int32_t poolId) : KindImage(id, poolId, ImageKind::FaceIcon) {}
};

}
