#pragma once

#include "lumo/common/image/ResTextureImageBase.h"

namespace lumo::common::image {

class RIItemName : public ResTextureImageBase {
public:
    using ResTextureImageBase::ResTextureImageBase;

    std::string className() const override { return "lumo.common.image::RIItemName"; }

    std::string filePath() override;

protected:
    std::string createDatType() override { return createItemType(); }
    std::string textureStrPath() override { return "iconName.texture"; }
};

}
