/*
 * Sends the shop, recruit and VIP gift-pack requests, joins shop table entries with item records
 * for the lists, and shows the results. Bought gift-pack levels live in the data centre under
 * LIBAO_LIST_DATA: the query reply stores them, a purchase patches them, and getLiBaoItems filters
 * by them, so it stays empty until the query has been answered. A recruit runs in two steps:
 * onRoleRecruit starts the effect and prepares a hidden page, and zhaoMuEffectComplete reveals it
 * once the effect stops.
 */
#include "lumo/ui/data/CashShopDataManager.h"

#include <algorithm>

#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/common/sound/SoundPlayer.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/CashshopProcessor.h"
#include "lumo/net/client/handlers/LevelPrizeProcessor.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/cashshop/RecruitRes.h"
#include "lumo/net/data/huodong/LevelPrizeGainRes.h"
#include "lumo/net/data/huodong/LevelPrizeQueryRes.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/data/VQUiType.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/pop/CashShopBuyResult.h"
#include "lumo/ui/displays/team/RoleCard.h"
#include "lumo/ui/displays/team/RoleGetView.h"
#include "runtime/Bind.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::data {

using lumo::common::dat::DatTool;
using lumo::common::enum_::ItemType;
using net::client::VQClient;
using runtime::Value;

namespace {

constexpr const char* CASH_SHOP_LOG = "CashShopDataManager";
constexpr int32_t EFFECT_RECRUIT = 6;
// VIP gift packs are offered up to this many levels above the player's own.
constexpr int32_t LIBAO_VIP_AHEAD = 3;

// The entries of a category by index from 0, up to the first missing index.
template <class F>
bool forEachEntry(const std::string& category, F&& visit)
{
    // The result tells whether the category exists at all, not whether something was visited: an
    // empty category still gives true. getCashItem relies on that difference.
    Value entries = DatTool::getDatObj("CashItems", Value(category));
    if (!entries.isObject() && !entries.isArray())
        return false;
    for (size_t i = 0;; ++i) {
        // A category may come as an array or as an object with the keys "0", "1" and so on. The
        // length is tested first so that an array is not read past its end.
        Value entry = entries.isArray() ? (i < entries.length() ? entries[i] : Value()) : entries[std::to_string(i)];
        if (entry.isNullish())
            break;
        // An entry that is neither null nor an object is passed over without ending the walk,
        // whereas a gap ends it: with keys 0, 1 and 3, entry 3 is never reached.
        if (entry.isObject())
            visit(entry);
    }
    return true;
}

// A copy of a shop entry with the item's own record, so the table's cached entry stays whole.
Value withItemRecord(const Value& entry, const Value& record)
{
    Value copy = Value::newObject();
    copy.asObject().entries() = entry.asObject().entries();
    copy.set("data", record);
    return copy;
}

bool onSale(const Value& entry)
{
    // Compared as a number, so both 1 and the text "1" count as on sale. A missing field converts
    // to NaN and does not.
    return entry["onsale"].toNumber() == 1;
}

}

void CashShopDataManager::requestRoleRecruit(int32_t type)
{
    support::send([type](VQClient& client) { client.modCashShop()->requestRoleRecruit(type); });
}

void CashShopDataManager::requestBuyItem(int32_t sn, int32_t count)
{
    support::send([sn, count](VQClient& client) { client.modCashShop()->requestBuyItem(sn, count); });
}

void CashShopDataManager::requestRecruitCooldown()
{
    support::send([](VQClient& client) { client.modCashShop()->requestRecruitCooldown(); });
}

void CashShopDataManager::requestVipLibaoQuery()
{
    support::send([](VQClient& client) { client.modLevelPrize()->requestVipLibaoQuery(); });
}

void CashShopDataManager::requestBuyVipLibao(int32_t level)
{
    support::send([level](VQClient& client) { client.modLevelPrize()->requestBuyVipLibao(level); });
}

runtime::ValueArray CashShopDataManager::getCashItems(const std::string& category) const
{
    runtime::ValueArray items;
    // Until the settings have arrived, gems count as not on sale and are left out.
    bool gemsOnSale = game::GlobalVars::setting && game::GlobalVars::setting->openBaoShi;
    forEachEntry(category, [&](const Value& entry) {
        if (!onSale(entry))
            return;
        int32_t itemId = entry["itemid"].toInt32();
        const char* table = ItemType::getDatTypeByItemid(itemId);
        if (table && std::string(table) == ItemType::Stone) {
            if (!gemsOnSale)
                return;
            // Gem records sit together under the "items" key and are then picked by id, while
            // other tables are asked for the id directly.
            Value gems = DatTool::getDatObj("Stone", Value("items"));
            items.push_back(withItemRecord(entry, gems.isObject() ? gems[std::to_string(itemId)] : Value()));
            return;
        }
        // An item whose table is unknown is still listed, with an undefined "data" field, so
        // readers of the rows must allow for that.
        items.push_back(withItemRecord(entry, table ? DatTool::getDatObj(table, Value(itemId)) : Value()));
    });
    return items;
}

runtime::ValueArray CashShopDataManager::getLiBaoItems() const
{
    runtime::ValueArray items;
    support::Stored<net::data::huodong::LevelPrizeQueryRes> bought(ClientDataType::LIBAO_LIST_DATA);
    if (!bought)
        return items;
    // Stays null when the stored reply carries no list of levels.
    Value levels = Value::null();
    if (bought->levels)
        levels = Value(bought->levels);
    const auto& center = support::center();
    int32_t vip = center && center->player ? center->player->vip : 0;
    forEachEntry("libao", [&](const Value& entry) {
        if (!onSale(entry))
            return;
        int32_t itemId = entry["itemid"].toInt32();
        const char* table = ItemType::getDatTypeByItemid(itemId);
        Value record = table ? DatTool::getDatObj(table, Value(itemId)) : Value();
        Value info = record.isObject() ? record["info"] : Value();
        // The required level is read from "info", so a pack without it cannot be judged and is
        // logged and left out.
        if (!info.isObject()) {
            support::logSkipped(CASH_SHOP_LOG, "gift pack " + std::to_string(itemId) + " has no required VIP level");
            return;
        }
        int32_t reqVip = info["reqVip"].toInt32();
        // At VIP 2 with the level 1 pack already bought, packs for levels 2 to 5 are listed, while
        // 1 and 6 are not.
        if (!support::levelIn(levels, reqVip) && reqVip <= vip + LIBAO_VIP_AHEAD)
            items.push_back(withItemRecord(entry, record));
    });
    return items;
}

// Gives the table's own entry, without the "data" field and whether or not it is on sale. It must
// not be edited, unlike the copies in the lists.
Value CashShopDataManager::getCashItem(int32_t itemId, const std::string& category) const
{
    Value found = Value::null();
    bool exists = forEachEntry(category, [&](const Value& entry) {
        // The walk cannot be stopped from here, so the null test makes the first match win when an
        // item is listed twice.
        if (found.isNull() && entry["itemid"].toInt32() == itemId)
            found = entry;
    });
    // Two kinds of miss: null when the category exists without the item, and the number 0 when the
    // category itself is missing.
    return exists ? found : Value(0);
}

void CashShopDataManager::onRecruitCooldown(const Value& res)
{
    support::push(ClientDataType::RECRUIT_INFO, res);
}

void CashShopDataManager::onQueryVipLibaoResult(const Value& res)
{
    support::push(ClientDataType::LIBAO_LIST_DATA, res);
}

void CashShopDataManager::onBuyVipLibaoResult(const Value& resValue)
{
    auto res = resValue.as<net::data::huodong::LevelPrizeGainRes>();
    support::Stored<net::data::huodong::LevelPrizeQueryRes> bought(ClientDataType::LIBAO_LIST_DATA);
    if (bought && res && bought->levels) {
        // The level is added only when absent, so a repeated reply creates no duplicate. The push
        // below goes out either way.
        if (!support::levelIn(Value(bought->levels), res->level))
            bought->levels->emplace_back(res->level); // in place: a moved temporary warns falsely at -O2
        bought.push();
    }
    // Opened even when there was no stored list to patch.
    common::VQPopUpManager::addPopUp(runtime::make<displays::pop::CashShopBuyResult>(resValue, "libao"), true);
}

void CashShopDataManager::onBuyItem(const Value& res)
{
    if (showBuyResult)
        common::VQPopUpManager::addPopUp(runtime::make<displays::pop::CashShopBuyResult>(res, ""), true);
}

void CashShopDataManager::onRoleRecruit(const Value& resValue)
{
    auto res = resValue.as<net::data::cashshop::RecruitRes>();
    auto card = runtime::make<displays::team::RoleCard>(resValue);
    // The effect starts before the page is looked for, so it plays even when the interface is not
    // ready and the method returns early.
    _effectSet.play(EFFECT_RECRUIT, Value(card), runtime::bind(this, &CashShopDataManager::zhaoMuEffectComplete));
    lumo::common::sound::SoundPlayer::getInstance().playZhaoMu(res ? res->item_id : 0);
    auto hub = support::hub();
    if (!hub || !hub->ui())
        return;
    hub->ui()->swapPage(VQUiType::DISCIPLE_GET_PAGE);
    if (auto page = hub->getUiFromStage<displays::team::RoleGetView>()) {
        page->setData("", resValue);
        page->fromPage = "06";
        // The page is filled now but kept hidden behind the effect. zhaoMuEffectComplete makes it
        // visible and does not set its data again.
        page->setVisible(false);
    }
}

void CashShopDataManager::effectloadok()
{
    _effectSet.start(0);
}

void CashShopDataManager::zhaoMuEffectComplete(int32_t)
{
    if (auto hub = support::hub(); hub && hub->ui()) {
        // Swaps to the page again, so it is the one in front even if another page was opened
        // during the effect.
        hub->ui()->swapPage(VQUiType::DISCIPLE_GET_PAGE);
        if (auto page = hub->getUiFromStage<displays::team::RoleGetView>()) {
            page->setVisible(true);
            page->showGuideView();
            page->startSoulSelectAnimation();
        }
    }
    // Stands outside the test for the interface, so the effect is cleared even when there is no
    // page to reveal.
    _effectSet.clear();
}

}
