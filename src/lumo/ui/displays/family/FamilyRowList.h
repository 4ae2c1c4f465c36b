#pragma once

#include <vector>

#include "engine/display/Sprite.h"
#include "lumo/ui/components/TapTracker.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Words.h"
#include "toolkit/controls/ScrollContainer.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::family {

// A row of the guild's lists (members, guilds to join, the ranking) that opens a panel of
// buttons under itself when tapped.
class FamilyRow : public engine::display::Sprite {
public:
    virtual void showbtn() = 0;
    virtual void hidebtn() = 0;
    // Whether the panel is open.
    virtual bool expanded() const = 0;
};

// The scrolling list of those rows: one under the other, at most one open. A touch is a tap
// unless it travels more than 10 stage pixels sideways before it ends (a vertical drag still
// taps the row it began on); a tap closes every panel, opens the touched row's and lays the
// rows out again. The list owns its rows; rows scrolled out of view are not drawn.
class FamilyRowList : public toolkit::controls::ScrollContainer {
public:
    static constexpr components::TapTracker::Limits ROW_TAP { 10, components::TapTracker::NEVER };

    static runtime::Ref<FamilyRowList> create(double gap);
    std::string className() const override { return "lumo.ui.displays.family::FamilyRowList"; }

    // Replaces every row; the old ones are released.
    void setRows(std::vector<runtime::Ref<FamilyRow>> rows);
    const std::vector<runtime::Ref<FamilyRow>>& rows() const { return _cells; }
    // Replaces every row by one made of each present item: make(item) gives the row.
    template <class Items, class Make>
    void setRowsOf(const Items& items, Make make)
    {
        std::vector<runtime::Ref<FamilyRow>> rows;
        for (const auto& item : items)
            if (item)
                rows.push_back(make(item));
        setRows(std::move(rows));
    }
    // The rows that are cells of one kind, in order.
    template <class Cell>
    std::vector<runtime::Ref<Cell>> rowsOf() const
    {
        std::vector<runtime::Ref<Cell>> all;
        for (const auto& row : _cells)
            if (auto cell = std::dynamic_pointer_cast<Cell>(row))
                all.push_back(cell);
        return all;
    }
    // Takes every row out (keeping it) and adds it again in order, so the layout measures anew.
    void relayout();
    void clearRows();
    void dispose() override;

protected:
    void draw() override;
    void scroller_scrollHandler() override;

private:
    void onRowTouch(engine::events::TouchEvent& event);
    // Shows only the rows that reach into the view: a long list would draw every row a frame.
    void cull();

    components::TapTracker _tap { ROW_TAP };
    std::vector<runtime::Ref<FamilyRow>> _cells;
};

// A page's row of its guild list, into the handle `Member`: as wide as the stage from its left
// edge, `height` high at `y`, rows 5 units apart.
template <auto Member>
constexpr components::layout::Row<typename components::layout::HandleMember<decltype(Member)>::Owner> guildList(
    components::layout::Len height, components::layout::Len y)
{
    using Page = typename components::layout::HandleMember<decltype(Member)>::Owner;
    return { .name = "list", .kind = components::layout::Kind::Custom, .width = components::layout::fill, .height = height,
        .x = 0, .y = y, .bind = components::layout::to<Member>,
        .make = [](Page&, const components::layout::Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            return FamilyRowList::create(5 * c.u);
        } };
}

}
