/*
 * Gives each id an atlas of its own: 12 gives Face/body/Face_12.
 */
#include "lumo/common/image/RIFaceBodyName.h"

namespace lumo::common::image {

std::string RIFaceBodyName::filePath()
{
    return "Face/body/Face_" + std::to_string(_id);
}

}
