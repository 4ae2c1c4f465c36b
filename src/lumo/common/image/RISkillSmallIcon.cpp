/*
 * Picks one of three shared atlases: 21000005 gives Skill/smallIcon_2.
 */
#include "lumo/common/image/RISkillSmallIcon.h"

namespace lumo::common::image {

std::string RISkillSmallIcon::filePath()
{
    return "Skill/smallIcon_" + std::to_string(_id % 3);
}

}
