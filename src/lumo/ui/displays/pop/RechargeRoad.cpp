/*
 * Starts a coin query, picks the payment page from the player's balance and reads the list of
 * offers. The functions keep no state: each works on the player record and VIP data held by the
 * data centre, which must exist when they are called.
 */
#include "lumo/ui/displays/pop/RechargeRoad.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/data/VipDataManager.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/chongzhi/ChongZhiCenterPage.h"
#include "lumo/ui/displays/chongzhi/ChongZhiPage.h"
#include "platforms/PlatformConstants.h"

namespace lumo::ui::displays::pop::recharge {

namespace {
using data::support::center;
}

void queryCoins(int32_t value, std::function<void(int32_t)> onAnswer)
{
    auto& vip = *center()->vipData;
    // This platform's query takes no amount, so `value` is dropped here.
    if (platforms::PlatformConstants::platformFlag == platforms::PlatformConstants::PLATFORM_RQ)
        vip.requestQueryRuoQiBi(std::move(onAnswer));
    else
        vip.requestQueryPlatformBi(std::move(onAnswer), value);
}

void openPaymentPage(int32_t value, int32_t zengsong)
{
    auto& player = center()->player;
    // No player counts as a balance of 0. A balance of 50 against a value of 100 opens the centre,
    // while exactly 100 opens the exchange page.
    int32_t balance = player ? player->ruoqibi : 0;
    if (balance < value)
        common::VQPopUpManager::addPopUp(runtime::make<chongzhi::ChongZhiCenterPage>(value, zengsong), true);
    else
        common::VQPopUpManager::addPopUp(runtime::make<chongzhi::ChongZhiPage>(value, zengsong), true);
    common::Loading::hideLoading();
}

bool offerDoubling(const runtime::Value& offer)
{
    auto& data = *center();
    const runtime::Value& offers = data.vipData->chongzhiObjectArr;
    if (!offers.isArray() || !data.player || data.player->yuanbao_charge != 0)
        return false;
    auto& list = offers.asArray();
    // An empty list cannot hold the offer, so it also answers true.
    return list.empty() || !list.front().strictEquals(offer);
}

runtime::Value firstOffer()
{
    const runtime::Value& offers = center()->vipData->chongzhiObjectArr;
    return offers.isArray() && offers.length() > 0 ? offers[size_t(0)] : runtime::Value();
}

}
