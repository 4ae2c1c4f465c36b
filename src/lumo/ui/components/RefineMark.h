#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "engine/Forward.h"

namespace lumo::ui::components {

// The refine grade mark of a piece: "dengjie_1" to "dengjie_10" of the shell's refine atlas,
// at `scale` times the UI scale; null for a level outside 1 to 10, which has no mark.
std::string refineMarkName(int32_t level);
runtime::Ref<engine::display::Image> refineMark(int32_t level, double scale);

}
