/*
 * Sends the equipment, fragment and stone messages and routes their replies to IEquipListener.
 * Most replies are decoded into a data class named in onInit, while a few are tied without one.
 * Requests pack their arguments into named fields, except refining, where the caller supplies the
 * whole message body. Some replies are updates with no request method in this class, so a listener
 * has to be ready for them at any time.
 */
#include "lumo/net/client/handlers/EquipProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/listeners/IEquipListener.h"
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
    : ModuleProcessor(ModuleCodes::MOD_EQUIP)
{
}

void EquipProcessor::onInit()
{
    reply<EquipBagData>(ACTION_OPEN, &listeners::IEquipListener::onOpenBag);
    reply<EquipData>(ACTION_STRENGTH, &listeners::IEquipListener::onStrengthResult);
    // Has no request method in this class, so this update does not follow a call made here; the
    // fragment update below is of the same kind.
    reply<EquipData>(ACTION_UPDATE, &listeners::IEquipListener::onUpdateEquipInfo);
    reply<EquipSellRes>(ACTION_SELL, &listeners::IEquipListener::onSellEquip);
    reply<FragmentBagData>(ACTION_OPEN_FRAGMENT_BAG, &listeners::IEquipListener::onOpenFragmentBag);
    reply<SoulData>(ACTION_UPDATE_FRAGMENT, &listeners::IEquipListener::onUpdateFragmentInfo);
    // No data class is named, so the listener method must itself fit the plain form of reply; the
    // recast reply below works the same way.
    reply(ACTION_JINGLIAN, &listeners::IEquipListener::onReslutJingLIian);
    reply<StoneBagData>(ACTION_OPEN_STONE_BAG, &listeners::IEquipListener::onOpenStoneBag);
    reply<MergeStoneRes>(ACTION_MERGE_STONE, &listeners::IEquipListener::onMergeStoneRes);
    // Inlaying and unlaying both answer with EquipData, the class also used for strengthening and
    // for updates.
    reply<EquipData>(ACTION_INLAY_STONE, &listeners::IEquipListener::onInlayStoneRes);
    reply<EquipData>(ACTION_UNLAY_STONE, &listeners::IEquipListener::onUnlayStoneRes);
    reply<EquipSmeltRes>(ACTION_SMELT_EQUIP, &listeners::IEquipListener::onSmeltEquip);
    reply(ACTION_RECART, &listeners::IEquipListener::onReslutRecart);
    // Gives the name "ret" in place of a data class. That string is part of the message format and
    // not a free label.
    reply(ACTION_MERGE, &listeners::IEquipListener::onShowMerge, "ret");
}

void EquipProcessor::requestOpenBag()
{
    sendFields(ACTION_OPEN);
}

void EquipProcessor::requestStrength(int32_t teamMember, int32_t memberPos, const std::string& uid)
{
    sendFields(ACTION_STRENGTH, {{"teamMember", teamMember}, {"memberPos", memberPos}, {"uid", uid}});
}

// The value is nested under the key "equips", so callers pass just the list and not a complete
// message body. requestSmeltEquip expects the same shape.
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

// Uses sendRequest because the value already is the complete body. Wrapping it with sendFields
// would put the fields one level too deep.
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

// The stone is named "stoneid" here but "itemid" in requestMergeStone; the keys belong to
// different messages and are not interchangeable.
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

// The first three fields match those of requestStrength; type is the only addition. teamMember,
// memberPos and type are all int32_t, so a mix-up in their order is not caught by the compiler.
void EquipProcessor::requestRecast(int32_t teamMember, int32_t memberPos, const std::string& uid, int32_t type)
{
    sendFields(ACTION_RECART, {{"teamMember", teamMember}, {"memberPos", memberPos}, {"uid", uid}, {"type", type}});
}

}
