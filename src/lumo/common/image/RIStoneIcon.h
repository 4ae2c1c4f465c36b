#pragma once

#include "lumo/common/image/ResTextureImageBase.h"

namespace lumo::common::image {

class RIStoneIcon : public ResTextureImageBase {
public:
    using ResTextureImageBase::ResTextureImageBase;

    std::string className() const override { return "lumo.common.image::RIStoneIcon"; }

    std::string filePath() override;
    // The record is member `id` of the table's record "items".
    runtime::Value datobj() override;
    // Always 100 x 100, loaded or not.
    double width() override { return 100; }
    double height() override { return 100; }

protected:
    std::string createDatType() override { return "Stone"; }
    std::string textureStrPath() override { return "icon.texture"; }
};

}
