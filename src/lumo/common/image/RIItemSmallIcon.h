#pragma once

#include "lumo/common/image/ResTextureImageBase.h"

namespace lumo::common::image {

class RIItemSmallIcon : public ResTextureImageBase {
public:
    using ResTextureImageBase::ResTextureImageBase;

    std::string className() const override { return "lumo.common.image::RIItemSmallIcon"; }

    std::string filePath() override;

protected:
    std::string createDatType() override { return createItemType(); }
    std::string textureStrPath() override { return "smallIcon.texture"; }
};

}
