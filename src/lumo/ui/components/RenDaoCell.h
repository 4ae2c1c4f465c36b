#pragma once

#include <cstdint>

#include "toolkit/core/ToolkitControl.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::rendao {

class RenDaoItem;

// A spirit-shell cell: the sealed slot, or the cell background with its count plate and,
// for a spirit id, the spirit's picture loaded through the given texture pool.
class RenDaoCell : public toolkit::core::ToolkitControl {
public:
    RenDaoCell(int32_t itemid, int32_t poolId, bool showBg = false, bool multiScale = true);

    std::string className() const override { return "lumo.ui.displays.rendao::RenDaoCell"; }

    int32_t itemid() const { return _itemid; }
    // A new id redraws the cell in its current state (0 empties it).
    void setItemid(int32_t value);
    bool fengYin() const { return _fengYin; }
    // Rebuilds the content: the sealed picture, or background, count plate and spirit.
    void setFengYin(bool value);
    void setShowCount(bool value);
    void setCount(int32_t value);
    int32_t count = 0;
    // The shell position the cell stands for; -1 until a host places it.
    int32_t pos = -1;
    // The shell shown, or null.
    runtime::Ref<RenDaoItem> data;
    bool showName = false;

private:
    void clearContent();
    runtime::Ref<engine::display::DisplayObject> part(const char* region);

    int32_t _itemid;
    int32_t _poolId;
    bool _multiScale;
    bool _fengYin = false;
    runtime::Ref<engine::display::DisplayObject> _countPlate;
    runtime::Ref<engine::text::TextField> _countText;
};

}
