#include "lumo/ui/displays/qiyu/luoxu/LuoXuManager.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/WorldBossProcessor.h"
#include "lumo/net/data/worldboss/WorldBossFightPrize.h"
#include "lumo/net/data/worldboss/WorldBossPaihangPrize.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/bag/LiBaoInfoWindow.h"
#include "lumo/ui/displays/fight/FightPage.h"

namespace lumo::ui::displays::qiyu::luoxu {

using net::data::worldboss::WorldBossFightPrize;
using net::data::worldboss::WorldBossPaihangPrize;
using runtime::Value;

namespace {

void addItem(Value& items, int32_t itemId, int32_t quantity)
{
    items.push(data::support::makeRow({ { "itemid", itemId }, { "quantity", quantity } }));
}

}

void LuoXuManager::onPaiHang(const Value& record)
{
    paiHangData = record;
}

void LuoXuManager::showPrize(int32_t type, const Value& prize, bool now)
{
    prizeType = type;
    prizeItem = prize;
    // A fight prize means a battle runs for the player again.
    if (type == PRIZE_FIGHT)
        over = false;
    if (now)
        showPrizeNow();
}

Value LuoXuManager::prizeItems(int32_t type, const Value& prize)
{
    Value items = Value::newArray();
    if (type == PRIZE_RANKING) {
        if (auto p = prize.as<WorldBossPaihangPrize>()) {
            if (p->quantity >= 1)
                addItem(items, BOSS_ITEM, p->quantity);
            if (p->yinbi >= 1)
                addItem(items, -2, p->yinbi);
            if (p->yuanbao >= 1)
                addItem(items, -1, p->yuanbao);
            if (p->hunPoCount != 0 && p->hunPoId != 0)
                addItem(items, p->hunPoId, p->hunPoCount);
        }
    } else if (type == PRIZE_FIGHT) {
        if (auto p = prize.as<WorldBossFightPrize>()) {
            if (p->quantity >= 1)
                addItem(items, BOSS_ITEM, p->quantity);
            if (p->yinbi >= 1)
                addItem(items, -2, p->yinbi);
        }
    }
    return items;
}

void LuoXuManager::showPrizeNow() { show(true); }

void LuoXuManager::showPendingPrize()
{
    if (hasPendingPrize())
        show(false);
}

void LuoXuManager::show(bool afterPlayback)
{
    auto hub = game::handlers::GameHandle::getInstance();
    if (hub) {
        if (auto page = hub->getUiFromStage<fight::FightPage>())
            page->skipFightScene();
    }
    const bool pending = hasPendingPrize();
    const bool final = pending && (prizeType == PRIZE_RANKING || prizeType == PRIZE_SUMMARY);
    if (final) {
        over = true;
        tmpPlayerDamageInfo = Value::null();
        data::support::send([](net::client::VQClient& client) { client.modWorldBoss()->requestLeave(); });
        if (hub)
            hub->ui()->swapPage("09");
        if (const auto& center = hub ? hub->data() : nullptr; center && center->warData)
            center->warData->jumpRound = 4;
    } else if (afterPlayback && !over && hub) {
        // Every boss fight returns to the fight page, with or without a prize yet.
        hub->ui()->swapPage("0502");
    }
    if (pending) {
        runtime::Ref<components::VQPopupWindow> window;
        if (prizeType == PRIZE_SUMMARY) {
            worldBossSummaryData = prizeItem;
        } else {
            Value items = prizeItems(prizeType, prizeItem);
            if (items.length() > 0)
                window = runtime::make<bag::LiBaoInfoWindow>(items, "bag");
        }
        if (window) {
            common::Loading::showLoading(10, "");
            common::VQPopUpManager::addPopUp(window, true);
        }
    }
    prizeItem = Value::null();
}

}
