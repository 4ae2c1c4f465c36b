/*
 * Hands item bag replies to bagData, which owns the handling of their contents. Each handler
 * traces the record and calls the manager method of the same name.
 */
#include "lumo/game/mod/ModItem.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/net/data/player/ExpCardUseRes.h"
#include "lumo/net/data/player/ItemBagData.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/LibaoData.h"
#include "lumo/ui/data/BagDataManager.h"

namespace lumo::game::mod {

void ModItem::onOpenBag(const runtime::Ref<lumo::net::data::player::ItemBagData>& record)
{
    trace("ModItem.onOpenBag ", record);
    center()->bagData->onOpenBag(record);
}

// Receives a single ItemData, whereas onOpenBag receives an ItemBagData; the two stay separate
// calls so that bagData can handle them differently.
void ModItem::onItemUpdate(const runtime::Ref<lumo::net::data::player::ItemData>& record)
{
    trace("ModItem.onItemUpdate ", record);
    center()->bagData->onItemUpdate(record);
}

void ModItem::onOpenLibao(const runtime::Ref<lumo::net::data::player::LibaoData>& record)
{
    trace("ModItem.onOpenLibao ", record);
    center()->bagData->onOpenLibao(record);
}

// Shares the LibaoData type with onOpenLibao, so only the method called tells bagData which kind
// of opening produced the contents.
void ModItem::onOpenBoxes(const runtime::Ref<lumo::net::data::player::LibaoData>& record)
{
    trace("ModItem.onOpenBoxes ", record);
    center()->bagData->onOpenBoxes(record);
}

void ModItem::onUseExpCardRes(const runtime::Ref<lumo::net::data::player::ExpCardUseRes>& record)
{
    trace("ModItem.onUseExpCardRes ", record);
    center()->bagData->onUseExpCardRes(record);
}

}
