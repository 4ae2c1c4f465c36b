#pragma once

#include "lumo/ui/displays/qiyu/ActivityCell.h"

namespace lumo::ui::displays::qiyu {

// The hub's prayer cell.
class XuYuanCell : public ActivityCell {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::XuYuanCell";
    std::string className() const override { return NAME; }

    // The bag changed; the hub calls it while the cell is current.
    virtual void updateItemCount() { ++_itemCounts; }
    int32_t itemCounts() const { return _itemCounts; }

private:
    int32_t _itemCounts = 0;
};

}
