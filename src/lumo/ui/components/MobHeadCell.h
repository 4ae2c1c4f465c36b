#pragma once

#include <cstdint>

#include "lumo/ui/components/VQCell.h"

namespace lumo::ui::components {

// A monster's head; the frame's grade falls as the boss level rises (4 - boss level).
class MobHeadCell : public VQCell {
public:
    MobHeadCell(uint32_t monsterId, int32_t poolId, int32_t bossLevel);

    std::string className() const override { return "lumo.ui.components::MobHeadCell"; }
};

}
