#pragma once

#include <string>
#include <vector>

#include "lumo/ui/components/TapTracker.h"
#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/components/layout/Row.h"

namespace lumo::ui::displays::rendao {

class RenDaoCell;
class RenDaoItem;

// A list row of up to four shell cells (level on the badge, name below), 130 units apart. A
// touch on a cell taps it when it ends, unless it slid more than 10 pixels sideways or the list
// scrolled beneath it.
class RenDaoCellRow : public components::VQListRender {
public:
    static constexpr size_t CELLS = 4;
    // A touch on a cell that slides this far sideways is a drag of the list.
    static constexpr components::TapTracker::Limits CELL_TAP { 10, components::TapTracker::NEVER };

    RenDaoCellRow();

    double width() override;
    double height() override;
    void dispose() override;

    const std::vector<runtime::Ref<RenDaoCell>>& cells() const { return _vecItem; }

protected:
    // Rebuilds the cells from a row of records.
    void drawCells(const runtime::Value& value);
    // A cell of this row was tapped.
    virtual void cellTapped(RenDaoCell& cell) = 0;
    // A cell was drawn for a record.
    virtual void cellDrawn(RenDaoCell&, RenDaoItem&) {}
    void owner_scrollHandler() override;
    void removedFromStageHandler() override;

private:
    static const components::layout::Row<RenDaoCellRow> kCell[];

    void clearCells();
    void onCellTouch(engine::events::TouchEvent& event);

    std::vector<runtime::Ref<RenDaoCell>> _vecItem;
    components::TapTracker _cellTap { CELL_TAP };
};

}
