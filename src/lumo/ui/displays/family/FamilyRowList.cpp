/*
 * Fills a scrolling container with expandable rows and keeps them laid out, opened and culled.
 * setRows() puts a touch listener on each row, onRowTouch() turns a finished tap into one open
 * panel and a new layout, and cull() runs after each draw and scroll. All of them work on the same
 * row vector, which may hold null entries, so each loop tests for them.
 */
#include "lumo/ui/displays/family/FamilyRowList.h"

#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "runtime/Listener.h"
#include "toolkit/layout/VerticalLayout.h"

namespace lumo::ui::displays::family {

runtime::Ref<FamilyRowList> FamilyRowList::create(double gap)
{
    auto list = runtime::make<FamilyRowList>();
    auto layout = std::make_shared<toolkit::layout::VerticalLayout>();
    layout->setGap(gap);
    layout->setHorizontalAlign(toolkit::layout::VerticalLayout::HORIZONTAL_ALIGN_LEFT);
    list->setLayout(layout);
    return list;
}

void FamilyRowList::setRows(std::vector<runtime::Ref<FamilyRow>> rows)
{
    clearRows();
    _cells = std::move(rows);
    for (const auto& row : _cells) {
        if (!row)
            continue;
        // The listener sits on the row itself, so currentTarget() in the handler is the row even
        // when a child was touched.
        row->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &FamilyRowList::onRowTouch));
        addChild(row);
    }
}

void FamilyRowList::relayout()
{
    for (const auto& row : _cells)
        if (row)
            row->removeFromParent(false);
    for (const auto& row : _cells)
        if (row)
            addChild(row);
}

void FamilyRowList::clearRows()
{
    // The rows move to a local vector first, so code that reads rows() during a removal finds an
    // empty list and not rows half taken out.
    auto old = std::move(_cells);
    _cells.clear();
    while (!old.empty()) {
        if (old.back())
            old.back()->removeFromParent(true);
        old.pop_back();
    }
}

void FamilyRowList::onRowTouch(engine::events::TouchEvent& event)
{
    // The row the touch began on; a panel button under it counts as the row too.
    auto* target = dynamic_cast<FamilyRow*>(event.currentTarget());
    if (!target || !_tap.track(event, components::TapTracker::firstTouch(event)))
        return;
    // Holds the row for the rest of the handler while panels close and rows leave the list.
    auto keep = std::static_pointer_cast<FamilyRow>(target->shared_from_this());
    // The touched row is closed with the others and then opened, so tapping an open row leaves it
    // open.
    for (const auto& row : _cells)
        if (row)
            row->hidebtn();
    keep->showbtn();
    relayout();
}

void FamilyRowList::draw()
{
    ScrollContainer::draw();
    cull();
}

void FamilyRowList::scroller_scrollHandler()
{
    ScrollContainer::scroller_scrollHandler();
    cull();
}

// A row that only touches an edge is hidden: with the view from 100 to 500, a row at 60 that is 40
// high ends at 100 and is hidden, while one at 499 is shown.
void FamilyRowList::cull()
{
    const double top = verticalScrollPosition(), bottom = top + height();
    for (const auto& row : _cells) {
        if (!row)
            continue;
        const double y = row->y();
        row->setVisible(y < bottom && y + row->height() > top);
    }
}

void FamilyRowList::dispose()
{
    // The rows go before the base class disposes the container that holds them.
    clearRows();
    ScrollContainer::dispose();
}

}
