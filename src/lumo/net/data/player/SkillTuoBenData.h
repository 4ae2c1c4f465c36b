#pragma once

#include <cstdint>

namespace lumo::net::data::player {

// The shape of one engraving in a skill's `tuoBen` list. Not a wire record: the list keeps
// each element as decoded, and readers take `pos` and `id` from it by name.
class SkillTuoBenData {
public:
    int32_t pos = 0; // The engraving slot.
    int32_t id = 0; // The engraving's item id.
};

}
