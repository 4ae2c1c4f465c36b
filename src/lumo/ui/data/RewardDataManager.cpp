/*
 * Takes the event module's replies, passes them on as client data under separate keys, and turns
 * the stored replies back into lists for the event page. The list getters read what an earlier
 * push left under REWARD_PAGE or REWARD_UPDATE, so they return null until such a reply is stored.
 * The gains window is fed differently: it shows prizeArr, which must be filled before the claim's
 * reply arrives.
 */
#include "lumo/ui/data/RewardDataManager.h"

#include <algorithm>

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/huodong/lt/LTHuodongData.h"
#include "lumo/net/data/huodong/lt/LTHuodongPrizes.h"
#include "lumo/net/data/huodong/lt/LTHuodongRes.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/bag/LiBaoInfoWindow.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::data {

using net::data::huodong::lt::LTHuodongData;
using net::data::huodong::lt::LTHuodongRes;
using runtime::Value;

namespace {

// The stored events sorted in place by priority, as numbers; null when none are stored.
Value sortedEvents(const game::dataCenter::DataKey<runtime::Value>& key)
{
    support::Stored<LTHuodongRes> stored(key);
    if (!stored)
        return Value::null();
    // The reference reaches into the stored reply, so the sort reorders the stored list itself and
    // not a copy.
    auto& events = stored->huodongs;
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) {
        // Lower priorities come first and an empty entry counts as 0: 3, 1, empty becomes empty,
        // 1, 3. The stable sort keeps events of equal priority in their order.
        return (a ? a->priority : 0) < (b ? b->priority : 0);
    });
    Value list = Value::newArray();
    for (const auto& event : events)
        list.push(Value(event));
    return list;
}

}

void RewardDataManager::onQueryResult(const Value& res)
{
    support::push(ClientDataType::REWARD_PAGE, res);
}

void RewardDataManager::onGainResult(const Value& res)
{
    // The window takes nothing from res; the reply only triggers it.
    addPopGains();
    support::push(ClientDataType::REWARD_GET_GAIN, res);
}

void RewardDataManager::onUpdateResult(const Value& res)
{
    support::push(ClientDataType::REWARD_UPDATE, res);
}

void RewardDataManager::onGainNum(const Value& data)
{
    support::push(ClientDataType::REWARD_ITEMS_UPDATE, data);
}

void RewardDataManager::addPopGains()
{
    if (!prizeArr.isArray() || prizeArr.length() == 0)
        return;
    Value items = Value::newArray();
    for (const auto& entry : prizeArr.asArray()) {
        auto item = runtime::make<net::data::player::ItemData>();
        // Prize entries name their fields itemId and num, while the item record is filled from
        // itemid and quantity.
        item->fromObject(support::makeRow(
            { { "itemid", entry["itemId"] }, { "quantity", entry["num"] }, { "extra", entry["extra"] } }));
        items.push(Value(item));
    }
    common::Loading::showLoading(10, "");
    common::VQPopUpManager::addPopUp(runtime::make<displays::bag::LiBaoInfoWindow>(items, "bag"), true);
}

Value RewardDataManager::getRewardList() const
{
    return sortedEvents(ClientDataType::REWARD_PAGE);
}

Value RewardDataManager::getUpdateList() const
{
    return sortedEvents(ClientDataType::REWARD_UPDATE);
}

// The description row goes into the returned list only; the stored event keeps its prizes.
Value RewardDataManager::getRewards(int32_t huodongId) const
{
    support::Stored<LTHuodongRes> stored(ClientDataType::REWARD_PAGE);
    if (!stored)
        return Value::null();
    auto found = support::findFirst(stored->huodongs, [&](const LTHuodongData& e) { return e.id == huodongId; });
    if (found == stored->huodongs.end())
        return Value::null();
    const auto& event = *found;
    Value rows = Value::newArray();
    // A prize with index -1 is the description row. If the event has one it keeps its place and no
    // second is added.
    bool described = false;
    for (const auto& prize : event->prizes) {
        if (!prize)
            continue;
        described = described || prize->index == -1;
        rows.push(Value(prize));
    }
    if (!described) {
        rows.push(support::makeRow({ { "index", -1 }, { "remainTime", event->remainTime },
            { "desc", event->desc ? Value(*event->desc) : Value::null() } }));
    }
    return rows;
}

Value RewardDataManager::getRewardsWithData(const Value& eventValue)
{
    // Unlike getRewards, this adds no description row and passes empty entries through.
    auto event = eventValue.as<LTHuodongData>();
    if (!event || event->prizes.empty())
        return Value::null();
    Value rows = Value::newArray();
    for (const auto& prize : event->prizes)
        rows.push(Value(prize));
    return rows;
}

}
