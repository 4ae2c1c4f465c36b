#pragma once

#include <cstdint>

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "toolkit/core/ToolkitControl.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::rendao {

class RenDaoItem;

// A spirit-shell cell: the sealed slot, or the cell background with, for a spirit id, the
// spirit's picture loaded through the given texture pool, and the count plate in the
// background's bottom right corner. The picture is wider than the background, so the plate and
// its count are drawn after it: a count under the picture could not be read.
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
    static const components::layout::Row<RenDaoCell> kSealed[];
    static const components::layout::Row<RenDaoCell> kOpen[];

    void clearContent();

    int32_t _itemid;
    int32_t _poolId;
    bool _multiScale;
    bool _fengYin = false;
    components::layout::Handle<engine::display::Image> _countPlate;
    components::layout::Handle<engine::text::TextField> _countText;
};

}
