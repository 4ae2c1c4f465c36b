/*
 * Sends the recruiting, purchase and mystery shop messages and routes replies to
 * ICashShopListener. Most replies are tied straight to a listener method in onInit, but the
 * shop-open reply is handled by the processor itself. The mystery shop delivers the same data
 * class under two codes, one for opening and one for updating.
 */
#include "lumo/net/client/handlers/CashshopProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/listeners/ICashShopListener.h"
#include "lumo/net/data/cashshop/BuyItemRes.h"
#include "lumo/net/data/mystery/MysteryData.h"
#include "lumo/net/data/cashshop/RecruitInfoRes.h"
#include "lumo/net/data/cashshop/RecruitRes.h"

namespace lumo::net::client::handlers {

using lumo::net::data::cashshop::BuyItemRes;
using lumo::net::data::mystery::MysteryData;
using lumo::net::data::cashshop::RecruitInfoRes;
using lumo::net::data::cashshop::RecruitRes;

CashshopProcessor::CashshopProcessor()
    : ModuleProcessor(ModuleCodes::MOD_CASHSHOP)
{
}

void CashshopProcessor::onInit()
{
    reply<RecruitRes>(ACT_ROLE_RECRUIT, &listeners::ICashShopListener::onRoleRecruit);
    // Uses registerAction with a member of this class instead of reply, so this message stops here
    // and no listener method is called.
    registerAction(ACT_CASHSHOP_OPEN, &CashshopProcessor::onCashshopOpen);
    reply<BuyItemRes>(ACT_BUY_ITEM, &listeners::ICashShopListener::onBuyItem);
    reply<RecruitInfoRes>(ACT_RECRUIT_COOLDOWN, &listeners::ICashShopListener::onRecruitCooldown);
    reply<MysteryData>(ACT_OPEN_MYSTERY, &listeners::ICashShopListener::onOpenMystery);
    // Shares MysteryData with the line above; only the action code decides whether the listener
    // sees an opening or an update.
    reply<MysteryData>(UPDATE_MYSTERY, &listeners::ICashShopListener::updateMystery);
}

void CashshopProcessor::requestRoleRecruit(int32_t type)
{
    sendFields(ACT_ROLE_RECRUIT, {{"type", type}});
}

// sn and count are both int32_t, so swapped arguments would compile and go out under the wrong
// keys.
void CashshopProcessor::requestBuyItem(int32_t sn, int32_t count)
{
    sendFields(ACT_BUY_ITEM, {{"sn", sn}, {"count", count}});
}

void CashshopProcessor::requestRecruitCooldown()
{
    sendFields(ACT_RECRUIT_COOLDOWN);
}

void CashshopProcessor::requestOpenMystery()
{
    sendFields(ACT_OPEN_MYSTERY);
}

void CashshopProcessor::requestRefreshMystery()
{
    sendFields(ACT_REFRESH_MYSTERY);
}

void CashshopProcessor::requestGainMystery(int32_t id)
{
    sendFields(ACT_GAIN_MYSTERY, {{"id", id}});
}

void CashshopProcessor::onCashshopOpen(int32_t, const runtime::Value&)
{
    // Accepted; nothing is taken from this reply.
}

}
