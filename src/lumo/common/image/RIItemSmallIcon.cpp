/*
 * Spreads a type's small icons over three atlases: 22000012 gives ZhuangBei/smallIcon_1.
 */
#include "lumo/common/image/RIItemSmallIcon.h"

namespace lumo::common::image {

std::string RIItemSmallIcon::filePath()
{
    std::string type = createItemType();
    return type.empty() ? std::string() : type + "/smallIcon_" + std::to_string(_id % 3);
}

}
