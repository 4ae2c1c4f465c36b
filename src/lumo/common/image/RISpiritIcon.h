#pragma once

#include "lumo/common/image/ResTextureImageBase.h"

namespace lumo::common::image {

class RISpiritIcon : public ResTextureImageBase {
public:
    using ResTextureImageBase::ResTextureImageBase;

    std::string className() const override { return "lumo.common.image::RISpiritIcon"; }

    std::string filePath() override;
    // The record is member `id` of the table's record "items".
    runtime::Value datobj() override;
    // Always 183 x 183, loaded or not.
    double width() override { return 183; }
    double height() override { return 183; }

protected:
    std::string createDatType() override { return "Spirit"; }
    std::string textureStrPath() override { return "icon.texture"; }
};

}
