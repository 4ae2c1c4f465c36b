#pragma once

#include <string>
#include <utility>
#include <vector>

#include "lumo/ui/GameUI.h"

namespace lumo::ui {

// The page registry: page code to the pages shown under it, in registration order.
const std::vector<std::pair<std::string, GameUI::UiTypeData>>& pageRegistry();

}
