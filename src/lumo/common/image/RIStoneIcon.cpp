/*
 * Gives each stone its own atlas and finds its record inside "items".
 */
#include "lumo/common/image/RIStoneIcon.h"

namespace lumo::common::image {

std::string RIStoneIcon::filePath()
{
    return "Stone/Stone_" + std::to_string(_id);
}

runtime::Value RIStoneIcon::datobj() { return itemsRecord(); }

}
