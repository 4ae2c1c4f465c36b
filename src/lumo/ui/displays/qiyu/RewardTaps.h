#pragma once

#include <cstdint>

namespace lumo::ui::displays::qiyu {

// What a tap on a reward icon of the welfare cells shows: a notice for currencies, fragments
// and souls, the information window of equipment, skills, consumables, crew members and gift
// packs; nothing for any other kind. False when nothing was shown.
bool showReward(int32_t itemId, int32_t count);

}
