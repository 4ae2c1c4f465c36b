/*
 * Shows a fusion target's head, built from targetId and poolid, and passes a tap on to the page
 * hook as the item's list index.
 */
#include "lumo/ui/components/listRender/RongHeHeadListRender.h"

#include "lumo/ui/components/PageHooks.h"
#include "lumo/ui/components/RoleHeadCell.h"

namespace lumo::ui::components::listRender {

void RongHeHeadListRender::setData(const runtime::Value& value)
{
    _piece = nullptr;
    if (!takeItem(value))
        return;
    auto head = runtime::make<RoleHeadCell>(value["targetId"].toInt32(), value["poolid"].toInt32(), false);
    addChild(head);
    _piece = runtime::Ref<engine::display::Sprite>(head);
}

// The cast is unchecked and relies on setData() putting nothing but a RoleHeadCell into _piece; an
// empty _piece gives null.
RoleHeadCell* RongHeHeadListRender::head() const { return static_cast<RoleHeadCell*>(_piece.get()); }

void RongHeHeadListRender::onTouch(engine::events::TouchEvent&)
{
    if (PageHooks::selectFusionTarget)
        PageHooks::selectFusionTarget(_index);
}

}
