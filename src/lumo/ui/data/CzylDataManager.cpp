/*
 * Keeps the state of the recharge event, opens its window and turns its content into list rows.
 * Replies enter through receiveCZYLResult, which merges them into res, sets the shell button and
 * opens the window when a tap is waiting. A claim reply passes through receiveCZYLGainResult,
 * which shows the prizes and stores the new claim states in res before the open window redraws.
 * The list builder and isLingJiang read only res, so it has to be current before the window
 * refreshes.
 */
#include "lumo/ui/data/CzylDataManager.h"

#include "lumo/game/GameClient.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/CzHuodongProcessor.h"
#include "lumo/net/data/huodong/cz/CzHuodongQueryRes.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/net/data/huodong/cz/CzHuodongGainRes.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/ui/displays/bag/LiBaoInfoWindow.h"
#include "lumo/ui/displays/chongzhiyouli/CZYLItemInfo.h"
#include "lumo/ui/displays/chongzhiyouli/ChongZhiYouLiPopWindow.h"
#include "lumo/ui/displays/chongzhiyouli/PrizeDataInfo.h"
#include "engine/textures/TextureAtlas.h"
#include "runtime/Ecma.h"
#include "runtime/Strings.h"
#include "toolkit/core/PopUpManager.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::data {

using lumo::net::data::huodong::cz::CzHuodongQueryRes;
using lumo::ui::common::Loading;
using lumo::ui::displays::chongzhiyouli::CZYLItemInfo;
using lumo::ui::displays::chongzhiyouli::PrizeDataInfo;
using runtime::Value;

namespace {

// Reads can be chained through nested records whose levels may be absent: a missing key or a
// non-object gives an empty Value, which the next call accepts as well.
Value rebateField(const Value& object, const char* key)
{
    return object.isObject() && object.asObject().has(key) ? object[key] : Value();
}

// "2014-05-01 00:00:00" reads "2014.05.01".
std::string rebateDay(const Value& time)
{
    // The first ten characters are the date part; a null time gives an empty text instead of a
    // printed null.
    std::string text = time.isNullish() ? "" : time.toString();
    return runtime::str::replaceAll(runtime::str::substr(text, 0, 10), "-", ".");
}

}

void CzylDataManager::requestOpenCZYLWindow(bool isQueryResource)
{
    if (auto& client = game::GameClient::inst().client())
        client->modCZHuoDong()->requestOpenCZHDWindow(isQueryResource);
}

void CzylDataManager::receiveCZYLResult(const runtime::Value& record)
{
    auto data = record.as<CzHuodongQueryRes>();
    newRes = data;
    // The first reply is taken as the held state; so is the one that follows a change of event,
    // and the flag is used up by it.
    if (!res || erciUpdate) {
        erciUpdate = false;
        res = data;
    }
    if (res && newRes && res->huoDongId != newRes->huoDongId) {
        // The event changed: ask for its content and wait for that reply.
        requestOpenCZYLWindow(true);
        // Set only now, so the reply just received does not replace res; the old event stays held
        // until the content arrives. With event 7 held and 8 received, the next reply is the one
        // that becomes res.
        erciUpdate = true;
        return;
    }
    // A state held without content gives way to the newest reply, which may carry it.
    if (res && res->resource.isNullish())
        res = data;
    // Content already held is kept, because a plain state reply may come without it; just the
    // total and the claim states that go with it are copied over.
    if (res && newRes && res->chargeTotal != newRes->chargeTotal) {
        res->resultGainInfo = newRes->resultGainInfo;
        res->chargeTotal = newRes->chargeTotal;
    }
    const auto& hub = support::hub();
    auto ui = hub ? hub->ui() : nullptr;
    // The button needs a running event and a level of at least 5, the same limit as LV in
    // openCZYLWindow: level 4 hides it, level 5 shows it.
    if (data && data->huoDongId > 0 && support::playerLevel() > 4) {
        czylOpen = true;
        if (ui)
            ui->showXsdjBtn(true);
        if (gameUIClickbtn)
            openCZYLWindow();
    } else {
        gameUIClickbtn = false;
        czylOpen = false;
        if (ui)
            ui->showXsdjBtn(false);
    }
}

void CzylDataManager::requestCZYLGains(int32_t index, const std::string& type, int32_t huoDongId)
{
    if (auto& client = game::GameClient::inst().client())
        client->modCZHuoDong()->requestOpenCZHDGain(index, type, huoDongId);
}

void CzylDataManager::receiveCZYLGainResult(const runtime::Value& record)
{
    // The order matters: showGainWindow puts up its own indicator, which a later hide would take
    // away, and it stores the claim states that updateListData leads the rows to read.
    Loading::hideLoading();
    showGainWindow(record);
    if (res && pop)
        pop->updateListData();
}

void CzylDataManager::showGainWindow(const runtime::Value& record)
{
    auto gain = record.as<net::data::huodong::cz::CzHuodongGainRes>();
    // A refused or unreadable claim drops the remembered prizes, so they cannot be shown for a
    // later one.
    if (!gain || !gain->success) {
        currItems.clear();
        return;
    }
    if (currItems.empty())
        return;
    // The window takes ItemData records, so each remembered prize is turned into one holding its
    // shown item id and count.
    auto items = Value::newArray();
    for (auto& prize : currItems) {
        auto item = runtime::make<net::data::player::ItemData>();
        item->itemid = prize->shownItemId();
        item->quantity = prize->count;
        items.push(Value(item));
    }
    Loading::showLoading(10, "");
    common::VQPopUpManager::addPopUp(runtime::make<displays::bag::LiBaoInfoWindow>(items, "bag"), true);
    if (res)
        res->resultGainInfo = gain->resultGainInfo;
}

void CzylDataManager::openCZYLWindow()
{
    if (support::playerLevel() < LV)
        return;
    // A window already held is not built or added a second time; the waiting tap is cleared in
    // both cases.
    if (!pop) {
        pop = runtime::make<displays::chongzhiyouli::ChongZhiYouLiPopWindow>();
        Loading::showLoading(10, "");
        common::VQPopUpManager::addPopUp(pop, true);
    }
    gameUIClickbtn = false;
}

void CzylDataManager::removePop()
{
    if (!pop)
        return;
    // The member is emptied before the window is removed, so a call back into this method during
    // removal finds nothing to do, while the local reference keeps the window alive until the end.
    auto closing = std::move(pop);
    pop = nullptr;
    if (toolkit::core::PopUpManager::isPopUp(closing.get()))
        toolkit::core::PopUpManager::removePopUp(closing.get(), true);
    else
        closing->removeFromParent(true);
}

int32_t CzylDataManager::isLingJiang(const std::string& kind, int32_t index) const
{
    if (!res || !res->resultGainInfo.toBoolean())
        return 0;
    // Each section has its own list of claim states; a kind other than "total" reads the "every"
    // list.
    Value list = rebateField(res->resultGainInfo, kind == "total" ? "total" : "every");
    if (!list.isArray())
        return 0;
    // The first entry with the index decides. For an entry with index 2 and value 1, a call with
    // index 2 returns 1 and a call with index 3 falls through to 0.
    for (auto& entry : list.asArray()) {
        if (entry.isObject() && entry["index"].toInt32() == index)
            return entry["value"].toInt32();
    }
    return 0;
}

runtime::Ref<toolkit::data::ListCollection> CzylDataManager::getCZYLRenderListData(
    const runtime::Ref<engine::textures::TextureAtlas>& atlas, int32_t poolid)
{
    auto rows = Value::newArray();
    if (!res || res->resource.isNullish() || !res->resource.isObject())
        return runtime::make<toolkit::data::ListCollection>(rows);
    Value info = rebateField(res->resource, "info");
    Value actions = rebateField(res->resource, "actions");
    std::string desc = rebateField(info, "desc").isNullish() ? "" : rebateField(info, "desc").toString();
    std::string begin = rebateDay(rebateField(info, "beginTime")), end = rebateDay(rebateField(info, "endTime"));
    // Common start of each row: its type, its section flag and the atlas it draws from.
    auto make = [&](const char* type, bool isTotal) {
        auto row = runtime::make<PrizeDataInfo>();
        row->type = type;
        row->isTotal = isTotal;
        row->atlas = atlas;
        return row;
    };
    // Appends one section to rows. The title is added before the actions are checked, so a section
    // without actions still shows its heading.
    auto section = [&](const char* kind, bool isTotal) {
        auto title = make(kind, isTotal);
        title->isShowTitle = true;
        rows.push(Value(title));
        if (isTotal) {
            auto period = make("time", false);
            period->beginTime = begin;
            period->endTime = end;
            period->huoDongId = res->huoDongId;
            period->totalCharge = res->chargeTotal;
            period->desc = desc;
            rows.push(Value(period));
        }
        Value map = rebateField(actions, kind);
        if (!map.isObject())
            return;
        // The key of an action is its index as text, so "3" becomes row index 3, and the same
        // number finds the claim state further down. Rows follow the order of the entries.
        for (auto& [key, action] : map.asObject().entries()) {
            auto row = make(kind, isTotal);
            row->index = runtime::ecma::toInt32(runtime::ecma::toNumber(key));
            row->ybCount = rebateField(action, "cash").toInt32();
            Value items = rebateField(action, "items");
            if (items.isObject()) {
                for (auto& [name, prize] : items.asObject().entries()) {
                    auto item = runtime::make<CZYLItemInfo>();
                    item->id = rebateField(prize, "id").toInt32();
                    item->count = rebateField(prize, "count").toInt32();
                    item->level = rebateField(prize, "level").toInt32();
                    item->type = rebateField(prize, "type").isNullish() ? "" : rebateField(prize, "type").toString();
                    row->items.push_back(item);
                }
            }
            // The claim state is looked up while the row is built, so a change in
            // res->resultGainInfo shows only after the list is built again.
            row->isLingJiang = isLingJiang(kind, row->index);
            row->huoDongId = res->huoDongId;
            row->totalCharge = res->chargeTotal;
            row->beginTime = begin;
            row->endTime = end;
            row->desc = desc;
            row->poolid = poolid;
            rows.push(Value(row));
        }
    };
    section("total", true);
    section("every", false);
    auto tail = make("desc", false);
    tail->desc = desc;
    tail->poolid = poolid;
    rows.push(Value(tail));
    return runtime::make<toolkit::data::ListCollection>(rows);
}

}
