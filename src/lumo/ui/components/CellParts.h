#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace engine::display {
class Image;
}

namespace engine::textures {
class TextureAtlas;
}

namespace lumo::ui::components::cellparts {

// The crew member's static record (the crew data manager's role table), null when none.
runtime::Value crewRecord(int32_t crewId);
// A record field as the text a texture name is built from ("" for a missing field).
std::string field(const runtime::Value& record, const char* key);

}

namespace engine::display {
class DisplayObject;
class DisplayObjectContainer;
}

namespace lumo::ui::components::cellparts {

// The tilted name plate of the large cards (5 degrees anticlockwise, 5 units in) and the
// name picture centred on it; the name's width is its picture's natural width.
runtime::Ref<engine::display::Image> addNamePlate(engine::display::DisplayObjectContainer& card);
void placeName(engine::display::DisplayObject& name, engine::display::DisplayObject& plate);
// After pooled pictures arrive: the card and a toolkit-control parent are baked again.
void reflatten(engine::display::DisplayObjectContainer& card);

}
