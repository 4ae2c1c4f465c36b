/*
 * Matches the skill icon's path, so icon and name need one load.
 */
#include "lumo/common/image/RISkillName.h"

namespace lumo::common::image {

std::string RISkillName::filePath()
{
    return "Skill/Skill_" + std::to_string(_id);
}

}
