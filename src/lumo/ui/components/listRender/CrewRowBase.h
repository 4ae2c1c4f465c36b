#pragma once

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/components/listRender/SkillRowBase.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::components::listRender {

// What the crew rows share: 150 units high, fixed parts built once, and per item the member's
// head (10 units in, `headY` down, taking taps when `headTaps`) and grade mark beside the name.
// A row draws an item between `beginItem` and `endItem`; the row is flattened after each.
class CrewRowBase : public SkillRowBase {
public:
    using HeadRow = layout::Row<CrewRowBase>;
    // Where a row puts its head and, against its name, its grade mark (design units).
    struct HeadPlace {
        double headX = 10;
        double headY = 0;
        double gradeDx = 75;
        double gradeDy = 45;
    };

    double height() override;
    void dispose() override;

    RoleHeadCell* cell() const { return _cell.get(); }
    engine::display::Image* qualityIcon() const { return _qualityIcon.get(); }

protected:
    CrewRowBase(double headY, bool headTaps) : _place { .headY = headY }, _headTaps(headTaps) {}
    CrewRowBase(const HeadPlace& place, bool headTaps) : _place(place), _headTaps(headTaps) {}

    // False when the item is the one drawn, or the row cannot draw yet; else the last item's
    // own parts are gone and the row is ready for the new one's texts.
    bool beginItem(const runtime::Value& data);
    // Adds the head and grade mark, then the row's own item parts, and flattens.
    void endItem(layout::Built own = {});
    // Its list stops scrolling (around a pop-up the row opens).
    void stopListScrolling();
    // A tap on a row of a member: the member's information opens, its list held still.
    void showMemberInfo();
    // The item's text under `key`, empty when missing.
    std::string field(const char* key) const;

private:
    friend struct CrewRowParts;
    static const HeadRow kHead[];
    void onHeadTouch(engine::events::TouchEvent& event);

    HeadPlace _place;
    bool _headTaps;
    layout::Built _head;
    layout::Handle<RoleHeadCell> _cell;
    layout::Handle<engine::display::Image> _qualityIcon;
};

}
