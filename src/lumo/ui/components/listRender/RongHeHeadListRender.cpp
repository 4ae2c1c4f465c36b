#include "lumo/ui/components/listRender/RongHeHeadListRender.h"

#include "lumo/common/Constants.h"
#include "lumo/ui/components/PageHooks.h"
#include "lumo/ui/components/RoleHeadCell.h"

namespace lumo::ui::components::listRender {

using lumo::common::Constants;

void RongHeHeadListRender::setData(const runtime::Value& value)
{
    _dis = nullptr;
    if (!takeItem(value))
        return;
    auto head = runtime::make<RoleHeadCell>(value["targetId"].toInt32(), value["poolid"].toInt32(), false);
    addChild(head);
    _dis = head;
}

double RongHeHeadListRender::width()
{
    return 110 * Constants::uiScale();
}

double RongHeHeadListRender::height()
{
    return 110 * Constants::uiScale();
}

void RongHeHeadListRender::flatten()
{
    if (_dis)
        _dis->flatten();
}

void RongHeHeadListRender::onTouch(engine::events::TouchEvent&)
{
    if (PageHooks::selectFusionTarget)
        PageHooks::selectFusionTarget(_index);
}

}
