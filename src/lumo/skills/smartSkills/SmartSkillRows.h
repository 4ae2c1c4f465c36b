#pragma once

#include <string_view>

#include "lumo/skills/base/SkillBaseSmart.h"

namespace lumo::skills::smartSkills {

// The row of the single-target attack whose clip files are named `reskey`.
const base::SmartRow& smartRow(std::string_view reskey);

}
