/*
 * Gives each skill its own atlas: 21000005 gives Skill/Skill_21000005.
 */
#include "lumo/common/image/RISkillIcon.h"

namespace lumo::common::image {

std::string RISkillIcon::filePath()
{
    return "Skill/Skill_" + std::to_string(_id);
}

}
