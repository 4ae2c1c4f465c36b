/*
 * Uses the item type as folder and file prefix: 10000012 gives Role/Role_10000012.
 */
#include "lumo/common/image/RIItemIcon.h"

namespace lumo::common::image {

std::string RIItemIcon::filePath()
{
    std::string type = createItemType();
    return type.empty() ? std::string() : type + "/" + type + "_" + std::to_string(_id);
}

}
