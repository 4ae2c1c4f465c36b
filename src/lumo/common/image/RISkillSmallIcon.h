#pragma once

#include "lumo/common/image/ResTextureImageBase.h"

namespace lumo::common::image {

class RISkillSmallIcon : public ResTextureImageBase {
public:
    using ResTextureImageBase::ResTextureImageBase;

    std::string className() const override { return "lumo.common.image::RISkillSmallIcon"; }

    std::string filePath() override;

protected:
    std::string createDatType() override { return "Skill"; }
    std::string textureStrPath() override { return "smallIcon.texture"; }
};

}
