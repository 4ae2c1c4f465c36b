/*
 * Draws a list row of shell cells and turns touches on them into taps for the subclass.
 * drawCells() keeps the records, drops the old cells and builds one cell per record, calling
 * cellDrawn() after each. Touches go through one tracker shared by the row's cells; scrolling and
 * leaving the stage are reported to it as well, and a completed tap ends in cellTapped().
 */
#include "lumo/ui/displays/rendao/RenDaoCellRow.h"

#include "lumo/common/Constants.h"
#include "lumo/ui/components/RenDaoCell.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/rendao/RenDaoItem.h"

namespace lumo::ui::displays::rendao {

using lumo::common::Constants;
using namespace components::layout::vocabulary;

// A cell of the record at `index`, in its place in the row.
const components::layout::Row<RenDaoCellRow> RenDaoCellRow::kCell[] = {
    { .name = "cell", .kind = Kind::Custom, .x = [](const Ctx& c) { return (130 * double(c.index) + 45) * c.u; }, .y = 20,
        .touch = &RenDaoCellRow::onCellTouch, .make = [](RenDaoCellRow& row, const Ctx& c) -> DisplayRef {
            // The record is read from _data, not passed in, and is used unchecked; drawCells() has
            // already skipped indexes that hold no record.
            auto item = row._data[size_t(c.index)].as<RenDaoItem>();
            auto cell = runtime::make<RenDaoCell>(item->itemid, item->poolid, true, true);
            cell->data = item;
            cell->setFengYin(false);
            cell->setCount(item->level);
            cell->showName = true;
            cell->setTouchable(true);
            return cell;
        } },
};

RenDaoCellRow::RenDaoCellRow() : VQListRender(false)
{
    setTouchable(true);
}

double RenDaoCellRow::width() { return 600 * Constants::uiScale(); }

double RenDaoCellRow::height() { return 160 * Constants::uiScale(); }

void RenDaoCellRow::clearCells()
{
    for (auto& cell : _vecItem) {
        if (cell)
            cell->removeFromParent(true);
    }
    _vecItem.clear();
}

void RenDaoCellRow::drawCells(const runtime::Value& value)
{
    // Must be set before the loop, since the cell maker reads its record from here.
    _data = value;
    clearCells();
    for (size_t i = 0; value.isArray() && i < value.length() && i < CELLS; ++i) {
        auto item = value[i].as<RenDaoItem>();
        // A skipped record leaves a gap, because places follow the record's index: index 2 stands
        // at 130 * 2 + 45 = 305 units whether or not index 1 was drawn.
        if (!item)
            continue;
        auto cell = std::dynamic_pointer_cast<RenDaoCell>(components::layout::build(*this, kCell, { .index = int(i) })["cell"]);
        if (!cell)
            continue;
        _vecItem.push_back(cell);
        cellDrawn(*cell, *item);
    }
}

void RenDaoCellRow::onCellTouch(engine::events::TouchEvent& event)
{
    if (!_cellTap.track(event, components::TapTracker::firstTouch(event)))
        return;
    // The tap may rebuild this row or close its list.
    auto self = selfRef();
    for (auto& cell : _vecItem) {
        if (cell && cell.get() == event.currentTarget()) {
            // A second reference keeps the cell alive if the handler clears _vecItem. The return
            // matters too, as the loop's iterator may no longer be valid after the call.
            auto held = cell;
            cellTapped(*held);
            return;
        }
    }
}

void RenDaoCellRow::owner_scrollHandler()
{
    VQListRender::owner_scrollHandler();
    _cellTap.scrolled();
}

void RenDaoCellRow::removedFromStageHandler()
{
    VQListRender::removedFromStageHandler();
    // A touch begun before the row left the stage must not count as a tap later.
    _cellTap.cancel();
}

void RenDaoCellRow::dispose()
{
    clearCells();
    VQListRender::dispose();
}

}
