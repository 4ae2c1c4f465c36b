#pragma once

#include "lumo/common/image/ResTextureImageBase.h"

namespace lumo::common::image {

class RIFaceBody : public ResTextureImageBase {
public:
    using ResTextureImageBase::ResTextureImageBase;

    std::string className() const override { return "lumo.common.image::RIFaceBody"; }

    std::string filePath() override;

protected:
    std::string createDatType() override { return "Face"; }
    std::string textureStrPath() override { return "body.texture"; }
};

}
