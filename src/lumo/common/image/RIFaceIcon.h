#pragma once

#include "lumo/common/image/ResTextureImageBase.h"

namespace lumo::common::image {

class RIFaceIcon : public ResTextureImageBase {
public:
    using ResTextureImageBase::ResTextureImageBase;

    std::string className() const override { return "lumo.common.image::RIFaceIcon"; }

    std::string filePath() override;

protected:
    std::string createDatType() override { return "Face"; }
    std::string textureStrPath() override { return "icon.texture"; }
};

}
