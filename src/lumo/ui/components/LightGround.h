#pragma once

#include <cstdint>

namespace lumo::ui::components {

// The pages' light grounds (the tab panel's content, the card frame) carry dark brown
// captions; a figure or name standing on one takes the same brown, as white would not read there.
inline constexpr uint32_t kOnLightGround = 0x442E13;
// The other way round: a figure given black on a ground the theme draws dark (a pop-up's
// content frame) takes the light tone of the title windows' texts.
inline constexpr uint32_t kOnDarkGround = 0xEDE4D1;

}
