#pragma once

#include <string_view>

#include "lumo/skills/base/SkillBaseBuff.h"

namespace lumo::skills::buffSkills {

// The row of the buff whose clip files are named `key`.
const base::BuffRow& buffRow(std::string_view key);

}
