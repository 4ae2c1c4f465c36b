/*
 * Gives each spirit its own atlas: 26000004 gives Spirit/Spirit_26000004.
 */
#include "lumo/common/image/RISpiritIcon.h"

namespace lumo::common::image {

std::string RISpiritIcon::filePath()
{
    return "Spirit/Spirit_" + std::to_string(_id);
}

}
