#pragma once

#include "lumo/common/image/ResTextureImageBase.h"

namespace lumo::common::image {

class RISkillIcon : public ResTextureImageBase {
public:
    using ResTextureImageBase::ResTextureImageBase;

    std::string className() const override { return "lumo.common.image::RISkillIcon"; }

    std::string filePath() override;

protected:
    std::string createDatType() override { return "Skill"; }
    std::string textureStrPath() override { return "icon.texture"; }
};

}
