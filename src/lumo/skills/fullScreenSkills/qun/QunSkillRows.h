#pragma once

#include <string_view>

#include "lumo/skills/base/SkillBaseFullScreenQun.h"

namespace lumo::skills::fullScreenSkills::qun {

// The row of the group skill played by the class of that (short) name.
const base::QunRow& qunRow(std::string_view className);

}
