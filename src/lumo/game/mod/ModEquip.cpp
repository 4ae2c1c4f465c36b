/*
 * Receives equipment, fragment and gemstone replies and routes each to one destination. Some
 * records go through the hub to the UI under a ClientDataType key, others go straight to a data
 * manager held by the data center. The handlers keep no state of their own, so a reply's effect
 * depends wholly on the manager or key chosen here. Except for the merge animation call, each
 * handler traces the record before handing it on.
 */
#include "lumo/game/mod/ModEquip.h"

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/net/data/player/EquipBagData.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/net/data/player/EquipSellRes.h"
#include "lumo/net/data/player/EquipSmeltRes.h"
#include "lumo/net/data/player/FragmentBagData.h"
#include "lumo/net/data/player/MergeStoneRes.h"
#include "lumo/net/data/player/SoulData.h"
#include "lumo/net/data/player/StoneBagData.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/displays/baoshi/GemStoneDataManger.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::game::mod {

// The bag record bypasses equipData and is published under EQUIP_BAG_DATA, so consumers must look
// it up by that key.
void ModEquip::onOpenBag(const runtime::Ref<lumo::net::data::player::EquipBagData>& record)
{
    trace("ModEquip.onOpenBag ", record);
    hub()->sendDataToUI(ClientDataType::EQUIP_BAG_DATA, record);
}

// Takes the same record type as onUpdateEquipInfo but calls a different manager method, which lets
// equipData tell a strengthening reply from a plain refresh.
void ModEquip::onStrengthResult(const runtime::Ref<lumo::net::data::player::EquipData>& record)
{
    trace("ModEquip.onStrengthResult ", record);
    center()->equipData->onStrengthResult(record);
}

// The manager method is named updateEquipData here, not after the callback as in the neighbouring
// handlers.
void ModEquip::onUpdateEquipInfo(const runtime::Ref<lumo::net::data::player::EquipData>& record)
{
    trace("ModEquip.onUpdateEquipInfo ", record);
    center()->equipData->updateEquipData(record);
}

void ModEquip::onSellEquip(const runtime::Ref<lumo::net::data::player::EquipSellRes>& record)
{
    trace("ModEquip.onSellEquip ", record);
    center()->equipData->onSellEquip(record);
}

void ModEquip::onOpenFragmentBag(const runtime::Ref<lumo::net::data::player::FragmentBagData>& record)
{
    trace("ModEquip.onOpenFragmentBag ", record);
    center()->equipData->onOpenFragmentBag(record);
}

void ModEquip::onUpdateFragmentInfo(const runtime::Ref<lumo::net::data::player::SoulData>& record)
{
    trace("ModEquip.onUpdateFragmentInfo ", record);
    center()->equipData->onUpdateFragmentInfo(record);
}

// The payload is an untyped runtime::Value, so no field is checked here and its shape is left to
// equipData. The spelling must match the listener interface, or the override stops compiling.
void ModEquip::onReslutJingLIian(const runtime::Value& record)
{
    trace("ModEquip.onReslutJingLIian ", record);
    center()->equipData->onReslutJingLIian(record);
}

void ModEquip::onOpenStoneBag(const runtime::Ref<lumo::net::data::player::StoneBagData>& record)
{
    trace("ModEquip.onOpenStoneBag ", record);
    hub()->sendDataToUI(ClientDataType::BAOSHI_OPEN_RES, record);
}

// This is the one reply handled by gemStoneData; the other gemstone replies are published to the
// UI by key.
void ModEquip::onMergeStoneRes(const runtime::Ref<lumo::net::data::player::MergeStoneRes>& record)
{
    trace("ModEquip.onMergeStoneRes ", record);
    center()->gemStoneData->updateStoneLevelUpPop(record);
}

// Inlay and removal both carry an EquipData record, so the key is what tells the receiver which of
// the two took place. Swapping the keys would still compile.
void ModEquip::onInlayStoneRes(const runtime::Ref<lumo::net::data::player::EquipData>& record)
{
    trace("ModEquip.onInlayStoneRes ", record);
    hub()->sendDataToUI(ClientDataType::BAOSHI_XIANGQIAN_RES, record);
}

void ModEquip::onUnlayStoneRes(const runtime::Ref<lumo::net::data::player::EquipData>& record)
{
    trace("ModEquip.onUnlayStoneRes ", record);
    hub()->sendDataToUI(ClientDataType::BAOSHI_CHAIQU_RES, record);
}

void ModEquip::onSmeltEquip(const runtime::Ref<lumo::net::data::player::EquipSmeltRes>& record)
{
    trace("ModEquip.onSmeltEquip ", record);
    hub()->sendDataToUI(ClientDataType::EQUIP_FENJIE_RES, record);
}

// Forwards a dynamic value under CHONGZHU_PAGE_RES without reading it, so a change in its fields
// affects the receivers of that key and not this handler.
void ModEquip::onReslutRecart(const runtime::Value& record)
{
    trace("ModEquip.onReslutRecart ", record);
    hub()->sendDataToUI(ClientDataType::CHONGZHU_PAGE_RES, record);
}

// Carries a bare integer in place of a record and passes it on unchanged and untraced.
void ModEquip::onShowMerge(int32_t record)
{
    center()->equipData->showMergeMV(record);
}

}
