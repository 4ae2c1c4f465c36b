/*
 * Splits shop replies between two managers in the data center. Recruit and purchase replies go to
 * cashShopData, while mystery replies go to lianyuedaoData, although they all arrive through one
 * listener. Both managers must exist before replies are delivered.
 */
#include "lumo/game/mod/ModCashShop.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/net/data/cashshop/BuyItemRes.h"
#include "lumo/net/data/cashshop/RecruitInfoRes.h"
#include "lumo/net/data/cashshop/RecruitRes.h"
#include "lumo/net/data/mystery/MysteryData.h"
#include "lumo/ui/data/CashShopDataManager.h"
#include "lumo/ui/displays/secretshop/LianyuedaoDataManager.h"

namespace lumo::game::mod {

// Receives RecruitInfoRes, the recruit state, while the outcome of a recruit comes through
// onRoleRecruit as RecruitRes.
void ModCashShop::onRecruitCooldown(const runtime::Ref<lumo::net::data::cashshop::RecruitInfoRes>& record)
{
    trace("ModCashShop.onRecruitCooldown ", record);
    center()->cashShopData->onRecruitCooldown(record);
}

void ModCashShop::onRoleRecruit(const runtime::Ref<lumo::net::data::cashshop::RecruitRes>& record)
{
    trace("ModCashShop.onRoleRecruit ", record);
    center()->cashShopData->onRoleRecruit(record);
}

void ModCashShop::onBuyItem(const runtime::Ref<lumo::net::data::cashshop::BuyItemRes>& record)
{
    trace("ModCashShop.onBuyItem ", record);
    center()->cashShopData->onBuyItem(record);
}

void ModCashShop::onOpenMystery(const runtime::Ref<lumo::net::data::mystery::MysteryData>& record)
{
    trace("ModCashShop.onOpenMystery ", record);
    center()->lianyuedaoData->onOpenMystery(record);
}

// Opening and updating share one manager method, so the manager handles an update exactly like a
// fresh opening. Only the trace label shows which reply came in; a change to onOpenMystery in the
// manager affects both.
void ModCashShop::updateMystery(const runtime::Ref<lumo::net::data::mystery::MysteryData>& record)
{
    trace("ModCashShop.updateMystery ", record);
    center()->lianyuedaoData->onOpenMystery(record);
}

}
