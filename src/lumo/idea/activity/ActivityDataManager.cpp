/*
 * Sends the sign-in requests and opens the windows for their replies. Requests go out through the
 * activity module of the current client; month records and gained goods come back as data for
 * pop-ups. The manager stores none of it.
 */
#include "lumo/idea/activity/ActivityDataManager.h"

#include "lumo/game/GameClient.h"
#include "lumo/idea/activity/ActivityProcessor.h"
#include "lumo/idea/activity/monthsign/MonthSignData.h"
#include "lumo/idea/activity/monthsign/MonthSignWindow.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/data/player/LibaoData.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/displays/bag/LiBaoInfoWindow.h"

namespace lumo::idea::activity {

void ActivityDataManager::requestOpen()
{
    // Without a client the request is dropped silently: it is not queued, and the caller is not
    // told.
    if (auto& client = game::GameClient::inst().client())
        client->modActivity()->requestOpen();
}

void ActivityDataManager::requestSign(const std::string& type, const runtime::Value& data)
{
    if (auto& client = game::GameClient::inst().client())
        client->modActivity()->requestSign(type, data);
}

void ActivityDataManager::openMonthSign(const runtime::Ref<monthsign::MonthSignData>& data)
{
    // Returning before the removal below means that an empty reply leaves an open calendar in
    // place.
    if (!data)
        return;
    // Every reply carries the whole month: the window it opens replaces the one showing the
    // older record, else each sign-in or pack would stack another calendar.
    ui::common::VQPopUpManager::removePopUpByClassName<monthsign::MonthSignWindow>();
    ui::common::VQPopUpManager::addPopUp(runtime::make<monthsign::MonthSignWindow>(data), true);
}

void ActivityDataManager::gainGoods(const runtime::Ref<net::data::player::LibaoData>& data)
{
    if (!data)
        return;
    // The window takes a runtime array, so each item is wrapped in turn and order is kept. An
    // empty pack still opens a window, with an empty list.
    runtime::Value items = runtime::Value::newArray();
    for (const auto& item : data->items)
        items.push(runtime::Value(item));
    ui::common::VQPopUpManager::addPopUp(runtime::make<ui::displays::bag::LiBaoInfoWindow>(items, "bag"), true);
}

}
