#pragma once

#include <cstdint>

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Builder.h"

namespace lumo::ui::components {

// An item's picture on its grade background (equipment) or the ungraded one, built at once.
class ItemCell : public VQToolkitControl {
public:
    ItemCell(int32_t itemId, int32_t poolId);

    std::string className() const override { return "lumo.ui.components::ItemCell"; }

    int32_t itemId() const { return _itemId; }

private:
    static const layout::Row<ItemCell> kLayout[];

    int32_t _itemId;
    int32_t _poolId;
};

}
