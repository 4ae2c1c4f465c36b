#pragma once

#include <string>
#include <vector>

#include "lumo/ui/displays/rendao/RenDaoCellRow.h"

namespace lumo::ui::displays::rendao {

class RenDaoCell;
class RenDaoItem;

// One row of the level-up material list: up to four shells, each picked or dropped by a tap.
// The picks live in the manager's lists and in the records, so a recycled row dims them again.
class RenDaoShengJiListRender : public RenDaoCellRow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.rendao::RenDaoShengJiListRender";

    std::string className() const override { return NAME; }

    // Redraws the row, even for the same value.
    void setData(const runtime::Value& value) override { drawCells(value); }
    using VQListRender::setData;

    // Position of the uid among the picks; -1 when it is not picked or nothing is.
    static int32_t isUse(const std::string& uid);
    // Picks or drops the cell's shell and tells the level-up page.
    void toggle(RenDaoCell& cell);

protected:
    void cellTapped(RenDaoCell& cell) override { toggle(cell); }
    void cellDrawn(RenDaoCell& cell, RenDaoItem& item) override;
};

}
