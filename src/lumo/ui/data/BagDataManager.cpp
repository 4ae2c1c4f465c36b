/*
 * Keeps the stored item bag in step with the server's replies and answers questions about what it
 * holds. Whole bags and single item updates are pushed to the data centre under BAG_DATA, and open
 * windows that show item counts are told as well. Lookups read that same stored bag; some of them
 * send for it when it is absent, with a time stamp holding back repeated requests. The replies for
 * opened packs and boxes become pop-ups and end the loading indicator.
 */
#include "lumo/ui/data/BagDataManager.h"

#include <algorithm>

#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/message/MessageChatItem.h"
#include "lumo/net/data/player/ItemBagData.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/LibaoData.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/data/support/TimeLeft.h"
#include "lumo/ui/displays/bag/BaoXiangInfoWindow.h"
#include "lumo/ui/displays/bag/ItemInfoWindow.h"
#include "lumo/ui/displays/bag/LiBaoInfoWindow.h"
#include "lumo/ui/displays/pk/UseItemWindow.h"
#include "lumo/ui/displays/kuafu/TeamRoleAddExpResultPopWindow.h"
#include "lumo/ui/displays/qiyu/QiYuPage.h"
#include "runtime/Ecma.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::data {

using namespace lumo::net::data::player;
using lumo::common::enum_::ItemType;
using runtime::Value;
using common::Loading;
using common::VQPopUpManager;

namespace {

constexpr const char* BAG_LOG = "BagDataManager";
// The loading indicator's whole time-out (17 x 10 ticks of 100 ms): a bag request older than
// this has failed.
constexpr double BAG_REQUEST_TIMEOUT_MS = 17000;

// The crew manager's experience-transfer pop-up, while one is open.
runtime::Ref<components::VQToolkitControl> chuanGongPop()
{
    // Null when there is no crew manager yet, or when the pop-up is already gone and its weak
    // reference no longer locks.
    const auto& data = support::center();
    if (!data || !data->roleData)
        return nullptr;
    return data->roleData->chuangongPop.lock();
}

support::Stored<ItemBagData> storedBag()
{
    return support::Stored<ItemBagData>(ClientDataType::BAG_DATA);
}

// Null both for an absent bag and for an item not in it; callers that must tell the two apart test
// the bag themselves. If an id occurs twice, the first entry counts.
runtime::Ref<ItemData> firstOf(const support::Stored<ItemBagData>& bag, int32_t itemId)
{
    if (!bag)
        return nullptr;
    auto found = support::findFirst(bag->items, [&](const ItemData& held) { return held.itemid == itemId; });
    return found == bag->items.end() ? nullptr : *found;
}

}

void BagDataManager::requestOpenBag()
{
    // The time is noted only if refreshBag reports success, so a request that was not sent doesn't
    // hold back the next.
    if (support::refreshBag(support::Bag::Item))
        _bagRequestedAt = support::clockNow();
}

void BagDataManager::requestBagOnce()
{
    // A negative time means that no request is waiting. After one at 5000, a call at 12000 is
    // dropped, being 7000 ms later; a call at 22000 is 17000 ms later and asks again.
    if (_bagRequestedAt >= 0 && support::clockNow() - _bagRequestedAt < BAG_REQUEST_TIMEOUT_MS)
        return;
    requestOpenBag();
}

void BagDataManager::onOpenBag(const Value& bag)
{
    // The reply has come, so the next requestBagOnce may send at once.
    _bagRequestedAt = -1;
    // The experience-transfer pop-up lists its scrolls from the bag.
    if (auto pop = chuanGongPop())
        pop->setData(ClientDataType::BAG_DATA.name, bag);
    support::push(ClientDataType::BAG_DATA, bag);
}

void BagDataManager::onItemUpdate(const Value& itemValue)
{
    auto item = itemValue.as<ItemData>();
    if (!item) {
        support::logSkipped(BAG_LOG, "an item update without an item record");
        return;
    }
    Value bagValue = support::storedValue(ClientDataType::BAG_DATA);
    auto bag = bagValue.as<ItemBagData>();
    if (!bag) {
        // An update may arrive before any bag is stored; a new bag then takes it in.
        bag = runtime::make<ItemBagData>();
        bagValue = Value(bag);
    }
    // The quantity is the new total, not a change. Above 0 the record is put in place of the first
    // entry with its id, or appended if there is none; at 0 or below that entry is removed, and an
    // item not held is skipped.
    support::editFirst(bag->items, [&](const ItemData& held) { return held.itemid == item->itemid; }, item,
        item->quantity > 0 ? support::Mark::Put : support::Mark::Remove,
        item->quantity > 0 ? support::WhenMissing::Append : support::WhenMissing::Skip);
    // Pushed before the windows are told, so that one reading the stored bag finds the new counts.
    // The page's onItemDataChanged, for one, is passed no item.
    support::push(ClientDataType::BAG_DATA, bagValue);

    if (auto pop = chuanGongPop())
        pop->setData(ClientDataType::BAG_DATA.name, bagValue);
    if (auto window = displays::pk::UseItemWindow::window.lock())
        window->updateItemCount(item);
    if (auto hub = support::hub()) {
        if (auto page = hub->getUiFromStage<displays::qiyu::QiYuPage>())
            page->onItemDataChanged();
    }
    Value hornValue = support::storedValue(ClientDataType::CHAT_ITEM);
    // The chat item is stored apart from the bag, so its count has to be brought up to date
    // separately.
    if (auto horn = hornValue.as<net::data::message::MessageChatItem>(); horn && horn->itemid == item->itemid) {
        horn->quantity = item->quantity;
        support::push(ClientDataType::CHAT_ITEM, hornValue);
    }
}

int32_t BagDataManager::getItemCount(int32_t itemId) const
{
    // A bag not yet stored also gives 0, and unlike getItemInBag this sends no request.
    auto entry = firstOf(storedBag(), itemId);
    return entry ? entry->quantity : 0;
}

runtime::Ref<ItemData> BagDataManager::getItemInBag(int32_t itemId)
{
    auto bag = storedBag();
    // Null here may mean only that the bag isn't loaded; the request lets a later call succeed.
    if (!bag) {
        requestBagOnce();
        return nullptr;
    }
    return firstOf(bag, itemId);
}

// The count never goes below 0: a stack cannot owe items.
void BagDataManager::updateItemCount(int32_t itemId, int32_t delta)
{
    // Adding as double keeps the sum itself from overflowing. A stack of 3 with a delta of -5
    // gives -2 and is held at 0. The entry stays in the bag at 0, and nothing is pushed, so open
    // views aren't told.
    if (auto entry = firstOf(storedBag(), itemId))
        entry->quantity = std::max(0, runtime::ecma::toInt32(static_cast<double>(entry->quantity) + delta));
}

namespace {

// Every open item details pop-up goes once a pack or box result is shown.
void closeItemInfo()
{
    VQPopUpManager::removePopUpByClassName<displays::bag::ItemInfoWindow>();
}

}

void BagDataManager::onOpenLibao(const Value& dataValue)
{
    if (auto data = dataValue.as<LibaoData>()) {
        runtime::Ref<components::VQPopupWindow> window;
        const char* kind = ItemType::getItemTypeByItemid(data->itemid);
        // The null test comes first because a std::string can't be made from a null pointer.
        if (kind && std::string(kind) == ItemType::LiBao) {
            Value items = Value::newArray();
            for (const auto& entry : data->items)
                items.push(Value(entry));
            window = runtime::make<displays::bag::LiBaoInfoWindow>(items, "bag");
        } else if (ItemType::isItemABaoXiang(data->itemid)) {
            window = runtime::make<displays::bag::BaoXiangInfoWindow>(dataValue, false);
        }
        // An item that is neither pack nor box opens no window, yet the details pop-up still
        // closes.
        if (window)
            VQPopUpManager::addPopUp(window, true);
        closeItemInfo();
    }
    // Outside the condition, so a reply without a readable record ends the indicator too.
    Loading::hideLoading();
}

void BagDataManager::onOpenBoxes(const Value& dataValue)
{
    if (dataValue.as<LibaoData>()) {
        // The second argument is true here for several boxes and false in onOpenLibao.
        VQPopUpManager::addPopUp(runtime::make<displays::bag::BaoXiangInfoWindow>(dataValue, true), true);
        closeItemInfo();
    }
    Loading::hideLoading();
}

void BagDataManager::onUseExpCardRes(const Value& res)
{
    auto window = runtime::make<displays::kuafu::TeamRoleAddExpResultPopWindow>(res);
    Loading::showLoading(10, "");
    VQPopUpManager::addPopUp(window, true);
}

runtime::ValueArray BagDataManager::getChuanGongJuans()
{
    auto bag = storedBag();
    // The rows are still built without a bag, with null content in each, while the request is
    // under way.
    if (!bag)
        requestBagOnce();
    runtime::ValueArray rows;
    for (int32_t id : chuanChengJuanZhous) {
        Value record = lumo::common::dat::DatTool::getDatObj("TeShu", Value(id));
        // An id with no table record is left out, so the result can be shorter than the id list.
        if (!record.isObject())
            continue;
        // A copy: the data table's cached record stays as the table has it.
        Value row = Value::newObject();
        row.asObject().entries() = record.asObject().entries();
        row.set("itemId", id);
        auto entry = bag ? firstOf(bag, id) : nullptr;
        // Null content marks a scroll the player doesn't hold.
        row.set("content", entry ? Value(entry) : Value::null());
        rows.push_back(row);
    }
    return rows;
}

}
