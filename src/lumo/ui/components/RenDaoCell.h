#pragma once

#include <cstdint>

#include "toolkit/core/ToolkitControl.h"

namespace engine::display {
class DisplayObject;
}

namespace engine::text {
class TextField;
}

namespace lumo::ui::displays::rendao {

// A spirit-shell cell: the sealed slot, or the cell background with its count plate and,
// for a spirit id, the spirit's picture loaded through the given texture pool.
class RenDaoCell : public toolkit::core::ToolkitControl {
public:
    RenDaoCell(int32_t itemid, int32_t poolId, bool showBg = false, bool multiScale = true);

    std::string className() const override { return "lumo.ui.displays.rendao::RenDaoCell"; }

    int32_t itemid() const { return _itemid; }
    // Rebuilds the content: the sealed picture, or background, count plate and spirit.
    void setFengYin(bool value);
    void setShowCount(bool value);
    int32_t count = 0;

private:
    void clearContent();
    runtime::Ref<engine::display::DisplayObject> part(const char* region);

    int32_t _itemid;
    int32_t _poolId;
    bool _multiScale;
    runtime::Ref<engine::display::DisplayObject> _countPlate;
    runtime::Ref<engine::text::TextField> _countText;
};

}
