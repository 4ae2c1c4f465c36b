#include "lumo/net/client/handlers/CashshopProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/handlers/ReplyData.h"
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
    : AbstractProcessor(ModuleCodes::MOD_CASHSHOP)
{
}

void CashshopProcessor::onInit()
{
    registerAction(ACT_ROLE_RECRUIT, &CashshopProcessor::onRoleRecruit);
    registerAction(ACT_CASHSHOP_OPEN, &CashshopProcessor::onCashshopOpen);
    registerAction(ACT_BUY_ITEM, &CashshopProcessor::onBuyItem);
    registerAction(ACT_RECRUIT_COOLDOWN, &CashshopProcessor::onRecruitCooldown);
    registerAction(ACT_OPEN_MYSTERY, &CashshopProcessor::onOpenMystery);
    registerAction(UPDATE_MYSTERY, &CashshopProcessor::updateMystery);
}

void CashshopProcessor::requestRoleRecruit(int32_t type)
{
    sendFields(ACT_ROLE_RECRUIT, {{"type", type}});
}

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

void CashshopProcessor::onRoleRecruit(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<RecruitRes>(data);
    if (auto target = listener)
        target->onRoleRecruit(record);
}

void CashshopProcessor::onCashshopOpen(int32_t, const runtime::Value&)
{
    // Accepted; nothing is taken from this reply.
}

void CashshopProcessor::onBuyItem(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<BuyItemRes>(data);
    if (auto target = listener)
        target->onBuyItem(record);
}

void CashshopProcessor::onRecruitCooldown(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<RecruitInfoRes>(data);
    if (auto target = listener)
        target->onRecruitCooldown(record);
}

void CashshopProcessor::onOpenMystery(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<MysteryData>(data);
    if (auto target = listener)
        target->onOpenMystery(record);
}

void CashshopProcessor::updateMystery(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<MysteryData>(data);
    if (auto target = listener)
        target->updateMystery(record);
}

}
