/*
 * Splits level prize and VIP package replies between two managers. Both features use the same
 * query and gain record types, so the callback alone decides the destination: qiyuData for level
 * prizes, cashShopData for VIP packages.
 */
#include "lumo/game/mod/ModLevelPrize.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/net/data/huodong/LevelPrizeGainRes.h"
#include "lumo/net/data/huodong/LevelPrizeQueryRes.h"
#include "lumo/ui/data/CashShopDataManager.h"
#include "lumo/ui/data/QiYuDataManager.h"

namespace lumo::game::mod {

// The manager method carries a LevelPrize prefix that the callback lacks, so searching for the
// callback's name will not lead to it.
void ModLevelPrize::onQueryResult(const runtime::Ref<lumo::net::data::huodong::LevelPrizeQueryRes>& record)
{
    trace("ModLevelPrize.onQueryResult ", record);
    center()->qiyuData->onLevelPrizeQueryResult(record);
}

void ModLevelPrize::onGainResult(const runtime::Ref<lumo::net::data::huodong::LevelPrizeGainRes>& record)
{
    trace("ModLevelPrize.onGainResult ", record);
    center()->qiyuData->onLevelPrizeGainResult(record);
}

void ModLevelPrize::onQueryVipLibaoResult(const runtime::Ref<lumo::net::data::huodong::LevelPrizeQueryRes>& record)
{
    trace("ModLevelPrize.onQueryVipLibaoResult ", record);
    center()->cashShopData->onQueryVipLibaoResult(record);
}

// A purchase reply arrives as a LevelPrizeGainRes, the same type as a level prize gain, and must
// go to cashShopData to be treated as a purchase.
void ModLevelPrize::onBuyVipLibaoResult(const runtime::Ref<lumo::net::data::huodong::LevelPrizeGainRes>& record)
{
    trace("ModLevelPrize.onBuyVipLibaoResult ", record);
    center()->cashShopData->onBuyVipLibaoResult(record);
}

}
