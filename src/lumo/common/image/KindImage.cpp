#include "lumo/common/image/KindImage.h"

#include <iterator>

namespace lumo::common::image {

namespace {

// Where a kind's atlas lies, T being its table. The small icons of a table are spread over
// three atlases and the face icons over ten, which bounds the files a list needs; an id's
// icon and name plate share its own atlas.
enum class Atlas : uint8_t {
    OfId,         // T/T_id
    SmallIcon,    // T/smallIcon_(id mod 3)
    FaceIcon,     // Face/icon/icon_(id mod 10)
    FaceBody,     // Face/body/Face_ and the second part of the region name
    FaceBodyName, // Face/body/Face_id
};

struct Row {
    ImageKind kind;
    const char* className;
    const char* table; // null: the item type of the id
    const char* field;
    Atlas atlas;
    // The record is member `id` of the table's record "items".
    bool inItems = false;
    // Reported whether loaded or not; 0 for the texture's own size.
    double size = 0;
};

constexpr Row kRows[] = {
    { ImageKind::FaceIcon, "lumo.common.image::RIFaceIcon", "Face", "icon.texture", Atlas::FaceIcon },
    { ImageKind::FaceBody, "lumo.common.image::RIFaceBody", "Face", "body.texture", Atlas::FaceBody },
    { ImageKind::FaceBodyName, "lumo.common.image::RIFaceBodyName", "Face", "bodyName.texture", Atlas::FaceBodyName },
    { ImageKind::ItemIcon, "lumo.common.image::RIItemIcon", nullptr, "icon.texture", Atlas::OfId },
    { ImageKind::ItemName, "lumo.common.image::RIItemName", nullptr, "iconName.texture", Atlas::OfId },
    { ImageKind::ItemSmallIcon, "lumo.common.image::RIItemSmallIcon", nullptr, "smallIcon.texture", Atlas::SmallIcon },
    { ImageKind::SkillIcon, "lumo.common.image::RISkillIcon", "Skill", "icon.texture", Atlas::OfId },
    { ImageKind::SkillName, "lumo.common.image::RISkillName", "Skill", "iconName.texture", Atlas::OfId },
    { ImageKind::SkillSmallIcon, "lumo.common.image::RISkillSmallIcon", "Skill", "smallIcon.texture", Atlas::SmallIcon },
    { ImageKind::SpiritIcon, "lumo.common.image::RISpiritIcon", "Spirit", "icon.texture", Atlas::OfId, true, 183 },
    { ImageKind::SpiritSmallIcon, "lumo.common.image::RISpiritSmallIcon", "Spirit", "smallIcon.texture", Atlas::SmallIcon,
        true, 183 },
    { ImageKind::StoneIcon, "lumo.common.image::RIStoneIcon", "Stone", "icon.texture", Atlas::OfId, true, 100 },
};

constexpr bool rowsInKindOrder()
{
    for (size_t i = 0; i < std::size(kRows); ++i) {
        if (static_cast<size_t>(kRows[i].kind) != i)
            return false;
    }
    return true;
}
static_assert(rowsInKindOrder(), "the kinds table is indexed by kind");

const Row& rowOf(ImageKind kind) { return kRows[static_cast<size_t>(kind)]; }

// The body atlas follows the region name ("x_N" lives in Face/body/Face_N); without such a
// name nothing is requested.
std::string faceBodyPath(const std::optional<std::string>& region)
{
    if (!region)
        return {};
    size_t first = region->find('_');
    if (first == std::string::npos)
        return {};
    size_t second = region->find('_', first + 1);
    std::string part = region->substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    return part.empty() ? std::string() : "Face/body/Face_" + part;
}

}

KindImage::KindImage(int32_t id, int32_t poolId, ImageKind kind)
    : ResTextureImageBase(id, poolId)
    , _kind(kind)
{
}

std::string KindImage::className() const { return rowOf(_kind).className; }

std::string KindImage::createDatType()
{
    const Row& row = rowOf(_kind);
    return row.table ? std::string(row.table) : createItemType();
}

std::string KindImage::textureStrPath() { return rowOf(_kind).field; }

std::string KindImage::filePath()
{
    const std::string id = std::to_string(_id);
    switch (rowOf(_kind).atlas) {
    case Atlas::FaceIcon:
        return "Face/icon/icon_" + std::to_string(_id % 10);
    case Atlas::FaceBody:
        return faceBodyPath(textureStr());
    case Atlas::FaceBodyName:
        return "Face/body/Face_" + id;
    case Atlas::OfId:
    case Atlas::SmallIcon:
        break;
    }
    const std::string& table = datType();
    if (table.empty())
        return {};
    if (rowOf(_kind).atlas == Atlas::SmallIcon)
        return table + "/smallIcon_" + std::to_string(_id % 3);
    return table + "/" + table + "_" + id;
}

runtime::Value KindImage::datobj()
{
    return rowOf(_kind).inItems ? itemsRecord() : ResTextureImageBase::datobj();
}

double KindImage::width()
{
    double size = rowOf(_kind).size;
    return size > 0 ? size : ResTextureImageBase::width();
}

double KindImage::height()
{
    double size = rowOf(_kind).size;
    return size > 0 ? size : ResTextureImageBase::height();
}

}
