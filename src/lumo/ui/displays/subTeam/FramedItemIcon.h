#pragma once

#include <cstdint>

#include "engine/display/Sprite.h"
#include "lumo/ui/components/layout/Row.h"

namespace lumo::ui::displays::subTeam {

// An item's small icon in the icon frame, as the substitute prompts show the item they ask
// for or sell.
class FramedItemIcon : public engine::display::Sprite {
public:
    static runtime::Ref<FramedItemIcon> create(int32_t itemId, int32_t poolId);
    FramedItemIcon(int32_t itemId, int32_t poolId) : _itemId(itemId), _poolId(poolId) {}

    std::string className() const override { return "lumo.ui.displays.subTeam::FramedItemIcon"; }

private:
    struct Layout;

    int32_t _itemId;
    int32_t _poolId;
};

}
