#include "lumo/ui/displays/secretshop/LianyuedaoDataManager.h"

#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/CashshopProcessor.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "runtime/utils/Timing.h"

namespace lumo::ui::displays::secretshop {

using lumo::ui::data::support::hub;

void LianyuedaoDataManager::requestOpenMystery()
{
    lumo::ui::data::support::send([](net::client::VQClient& client) { client.modCashShop()->requestOpenMystery(); });
}

void LianyuedaoDataManager::onOpenMystery(const runtime::Value& record)
{
    mysteryData = record;
    receivedAt = runtime::utils::getTimer();
    hub()->ui()->swapPage("0902");
}

}
