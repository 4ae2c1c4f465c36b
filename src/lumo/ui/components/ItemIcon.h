#pragma once

#include <cstdint>

#include "lumo/ui/components/VQCell.h"

namespace lumo::ui::components {

// A plain item (special or auxiliary, by the second digit of its id) with the ungraded
// background and the item frame. Other ids, or a missing record, leave it empty.
class ItemIcon : public VQCell {
public:
    ItemIcon(int32_t itemId, int32_t poolId);

    std::string className() const override { return "lumo.ui.components::ItemIcon"; }

    // 105 x the cell's scale.
    double width() override;
    double height() override;
};

}
