/*
 * Picks one of three shared atlases: 26000004 gives Spirit/smallIcon_0.
 */
#include "lumo/common/image/RISpiritSmallIcon.h"

namespace lumo::common::image {

std::string RISpiritSmallIcon::filePath()
{
    return "Spirit/smallIcon_" + std::to_string(_id % 3);
}

}
