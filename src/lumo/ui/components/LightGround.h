#pragma once

#include <cstdint>

namespace lumo::ui::components {

// The crew pages' light grounds (the tab panel's content, the card frame) carry dark brown
// captions; a figure or name standing on one takes the same brown, as white would not read there.
inline constexpr uint32_t kOnLightGround = 0x442E13;

}
