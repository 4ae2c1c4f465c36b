#include "lumo/ui/displays/subTeam/BuyItemPopWindow.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/data/CashShopDataManager.h"

namespace lumo::ui::displays::subTeam {

// The purchase in passing ends with the window: the shop shows its buy results again.
void BuyItemPopWindow::dispose()
{
    const auto& hub = game::handlers::GameHandle::getInstance();
    if (hub && hub->data() && hub->data()->cashShopData)
        hub->data()->cashShopData->showBuyResult = true;
    VQPopupWindow::dispose();
}

}
