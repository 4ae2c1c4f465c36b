#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Forward.h"
#include "runtime/Object.h"

namespace lumo::ui::displays::bag {

// A text of a list row's table: from its top left corner, letting touches through to the row.
runtime::Ref<engine::display::DisplayObject> rowText(double width, double height, std::string_view content, double size,
    uint32_t colour);

}
