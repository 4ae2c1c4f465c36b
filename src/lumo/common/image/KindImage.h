#pragma once

#include <cstdint>
#include <string>

#include "lumo/common/image/ResTextureImageBase.h"

namespace lumo::common::image {

// The resource image kinds: each names its data table, the record field of its region and the
// way its atlas file is found, as one row of the kinds table.
enum class ImageKind : uint8_t {
    FaceIcon,
    FaceBody,
    FaceBodyName,
    ItemIcon,
    ItemName,
    ItemSmallIcon,
    SkillIcon,
    SkillName,
    SkillSmallIcon,
    SpiritIcon,
    SpiritSmallIcon,
    StoneIcon,
};

// A resource image that follows its kind's row.
class KindImage : public ResTextureImageBase {
public:
    KindImage(int32_t id, int32_t poolId, ImageKind kind);

    std::string className() const override;

    std::string filePath() override;
    runtime::Value datobj() override;
    double width() override;
    double height() override;

protected:
    std::string createDatType() override;
    std::string textureStrPath() override;

private:
    ImageKind _kind;
};

}
