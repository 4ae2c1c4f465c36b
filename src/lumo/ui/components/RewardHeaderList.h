#pragma once

#include "lumo/ui/components/HeaderStripBase.h"

namespace lumo::ui::components {

// The limited-time event page's header strip: one cell per event with its claimable prizes.
// Its arrows are drawn like the activity strip's and step nothing.
class RewardHeaderList : public HeaderStripBase {
public:
    std::string className() const override { return "lumo.ui.components::RewardHeaderList"; }

    // Only the selected index is ignored; an index without a cell is kept and selects nothing.
    void setSelectedItemIndex(int32_t value) override;
    // The band's height.
    double height() override;

protected:
    Geometry listGeometry() override;
    double cellX(int32_t index, HeaderCellBase& cell) override;
    runtime::Ref<HeaderCellBase> makeCell(const runtime::Value& row) override;
    bool wiresArrows() const override { return false; }
};

}
