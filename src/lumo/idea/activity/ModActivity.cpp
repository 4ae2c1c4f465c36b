/*
 * Passes each sign-in reply on to the data manager, looked up afresh for every call through the
 * hub and its data centre. If a link of that chain is null, the reply is dropped silently.
 */
#include "lumo/idea/activity/ModActivity.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/idea/activity/ActivityDataManager.h"

namespace lumo::idea::activity {

namespace {

ActivityDataManager* manager()
{
    auto& hub = game::handlers::GameHandle::getInstance();
    auto center = hub ? hub->data() : nullptr;
    return center ? center->activityDataM.get() : nullptr;
}

}

void ModActivity::onOpen(const runtime::Ref<monthsign::MonthSignData>& data)
{
    if (auto* m = manager())
        m->openMonthSign(data);
}

void ModActivity::onGainGoods(const runtime::Ref<net::data::player::LibaoData>& data)
{
    if (auto* m = manager())
        m->gainGoods(data);
}

}
