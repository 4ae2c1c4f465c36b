/*
 * Builds the same path as the item icon, so both are served by one atlas.
 */
#include "lumo/common/image/RIItemName.h"

namespace lumo::common::image {

std::string RIItemName::filePath()
{
    std::string type = createItemType();
    return type.empty() ? std::string() : type + "/" + type + "_" + std::to_string(_id);
}

}
