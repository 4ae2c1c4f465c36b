#include "lumo/ui/displays/kuafu/JiLiPopWindow.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/data/PkDataManager.h"

namespace lumo::ui::displays::kuafu {

void JiLiPopWindow::dispose()
{
    const auto& hub = game::handlers::GameHandle::getInstance();
    if (hub && hub->data() && hub->data()->pkData && hub->data()->pkData->jiLiPop.lock().get() == this)
        hub->data()->pkData->jiLiPop.reset();
    VQPopupWindow::dispose();
}

}
