/*
 * Spreads face icons over ten atlases by last digit: 1234 gives Face/icon/icon_4.
 */
#include "lumo/common/image/RIFaceIcon.h"

namespace lumo::common::image {

std::string RIFaceIcon::filePath()
{
    return "Face/icon/icon_" + std::to_string(_id % 10);
}

}
