#pragma once

#include <string_view>

#include "lumo/skills/base/SkillBaseFullScreenDan.h"

namespace lumo::skills::fullScreenSkills::dan {

// The row of the full-screen single-target skill whose clip files are named `resKey`.
const base::DanRow& danRow(std::string_view resKey);

}
