#include "lumo/net/client/handlers/EquipProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/handlers/ReplyData.h"
#include "lumo/net/client/UiHooks.h"
#include "lumo/net/data/player/EquipBagData.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/net/data/player/EquipSellRes.h"
#include "lumo/net/data/player/EquipSmeltRes.h"
#include "lumo/net/data/player/FragmentBagData.h"
#include "lumo/net/data/player/MergeStoneRes.h"
#include "lumo/net/data/player/SoulData.h"
#include "lumo/net/data/player/StoneBagData.h"

namespace lumo::net::client::handlers {

using lumo::net::data::player::EquipBagData;
using lumo::net::data::player::EquipData;
using lumo::net::data::player::EquipSellRes;
using lumo::net::data::player::EquipSmeltRes;
using lumo::net::data::player::FragmentBagData;
using lumo::net::data::player::MergeStoneRes;
using lumo::net::data::player::SoulData;
using lumo::net::data::player::StoneBagData;

EquipProcessor::EquipProcessor()
    : AbstractProcessor(ModuleCodes::MOD_EQUIP)
{
}

void EquipProcessor::onInit()
{
    registerAction(ACTION_OPEN, &EquipProcessor::handleOpen);
    registerAction(ACTION_STRENGTH, &EquipProcessor::handleStrength);
    registerAction(ACTION_UPDATE, &EquipProcessor::handleUpdateEquipInfo);
    registerAction(ACTION_SELL, &EquipProcessor::handleSellEquip);
    registerAction(ACTION_OPEN_FRAGMENT_BAG, &EquipProcessor::handleOpenFragmentBag);
    registerAction(ACTION_UPDATE_FRAGMENT, &EquipProcessor::handleUpdateFragmentInfo);
    registerAction(ACTION_JINGLIAN, &EquipProcessor::handleJingLianReslut);
    registerAction(ACTION_OPEN_STONE_BAG, &EquipProcessor::handleOpenStoneBag);
    registerAction(ACTION_MERGE_STONE, &EquipProcessor::handleMergeStoneRes);
    registerAction(ACTION_INLAY_STONE, &EquipProcessor::handleInlayStoneRes);
    registerAction(ACTION_UNLAY_STONE, &EquipProcessor::handleUnlayStoneRes);
    registerAction(ACTION_SMELT_EQUIP, &EquipProcessor::handleSmeltEquip);
    registerAction(ACTION_RECART, &EquipProcessor::handleRecartRes);
    registerAction(ACTION_MERGE, &EquipProcessor::onShowMerge);
}

void EquipProcessor::requestOpenBag()
{
    sendFields(ACTION_OPEN);
}

void EquipProcessor::requestStrength(int32_t teamMember, int32_t memberPos, const std::string& uid)
{
    sendFields(ACTION_STRENGTH, {{"teamMember", teamMember}, {"memberPos", memberPos}, {"uid", uid}});
}

void EquipProcessor::requestSellEquip(const runtime::Value& equips)
{
    sendFields(ACTION_SELL, {{"equips", equips}});
}

void EquipProcessor::requestMergeFragment(int32_t fragmentId)
{
    sendFields(ACTION_MERGE, {{"fragmentId", fragmentId}});
}

void EquipProcessor::requestOpenFragmentBag()
{
    sendFields(ACTION_OPEN_FRAGMENT_BAG);
}

void EquipProcessor::requestEquipJingLian(const runtime::Value& request)
{
    // The refining window builds the request itself (materials, teamMember, memberPos, uid).
    sendRequest(ACTION_JINGLIAN, request);
}

void EquipProcessor::requestOpenStoneBag()
{
    sendFields(ACTION_OPEN_STONE_BAG);
}

void EquipProcessor::requestMergeStone(int32_t itemid, int32_t quantity)
{
    sendFields(ACTION_MERGE_STONE, {{"itemid", itemid}, {"quantity", quantity}});
}

void EquipProcessor::requestInlayStone(int32_t stoneid, const std::string& uid, int32_t pos)
{
    sendFields(ACTION_INLAY_STONE, {{"stoneid", stoneid}, {"uid", uid}, {"pos", pos}});
}

void EquipProcessor::requestUnlayStone(const std::string& uid, int32_t pos)
{
    sendFields(ACTION_UNLAY_STONE, {{"uid", uid}, {"pos", pos}});
}

void EquipProcessor::requestSmeltEquip(const runtime::Value& equips)
{
    sendFields(ACTION_SMELT_EQUIP, {{"equips", equips}});
}

void EquipProcessor::requestRecast(int32_t teamMember, int32_t memberPos, const std::string& uid, int32_t type)
{
    sendFields(ACTION_RECART, {{"teamMember", teamMember}, {"memberPos", memberPos}, {"uid", uid}, {"type", type}});
}

void EquipProcessor::handleOpen(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<EquipBagData>(data);
    if (auto target = listener)
        target->onOpenBag(record);
}

void EquipProcessor::handleStrength(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<EquipData>(data);
    if (auto target = listener)
        target->onStrengthResult(record);
}

void EquipProcessor::handleUpdateEquipInfo(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<EquipData>(data);
    if (auto target = listener)
        target->onUpdateEquipInfo(record);
}

void EquipProcessor::handleSellEquip(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<EquipSellRes>(data);
    if (auto target = listener)
        target->onSellEquip(record);
}

void EquipProcessor::handleOpenFragmentBag(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<FragmentBagData>(data);
    if (auto target = listener)
        target->onOpenFragmentBag(record);
}

void EquipProcessor::handleUpdateFragmentInfo(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<SoulData>(data);
    if (auto target = listener)
        target->onUpdateFragmentInfo(record);
}

void EquipProcessor::handleJingLianReslut(int32_t, const runtime::Value& data)
{
    if (auto target = listener)
        target->onReslutJingLIian(data);
}

void EquipProcessor::handleOpenStoneBag(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<StoneBagData>(data);
    if (auto target = listener)
        target->onOpenStoneBag(record);
}

void EquipProcessor::handleMergeStoneRes(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<MergeStoneRes>(data);
    if (auto target = listener)
        target->onMergeStoneRes(record);
}

void EquipProcessor::handleInlayStoneRes(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<EquipData>(data);
    if (auto target = listener)
        target->onInlayStoneRes(record);
}

void EquipProcessor::handleUnlayStoneRes(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<EquipData>(data);
    if (auto target = listener)
        target->onUnlayStoneRes(record);
}

void EquipProcessor::handleSmeltEquip(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<EquipSmeltRes>(data);
    if (auto target = listener)
        target->onSmeltEquip(record);
}

void EquipProcessor::handleRecartRes(int32_t, const runtime::Value& data)
{
    if (auto target = listener)
        target->onReslutRecart(data);
}

void EquipProcessor::onShowMerge(int32_t act, const runtime::Value& data)
{
    if (!hasReplyData(data, moduleId(), act))
        return;
    if (auto target = listener)
        target->onShowMerge(data["ret"].toInt32());
}

}
