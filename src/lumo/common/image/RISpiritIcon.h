#pragma once

#include "lumo/common/image/SpiritIconBase.h"

namespace lumo::common::image {

class RISpiritIcon : public SpiritIconBase {
public:
    using SpiritIconBase::SpiritIconBase;

    std::string className() const override { return "lumo.common.image::RISpiritIcon"; }

    std::string filePath() override;

protected:
    std::string textureStrPath() override { return "icon.texture"; }
};

}
