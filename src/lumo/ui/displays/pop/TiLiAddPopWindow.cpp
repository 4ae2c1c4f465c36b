#include "lumo/ui/displays/pop/TiLiAddPopWindow.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/data/WarDataManager.h"

namespace lumo::ui::displays::pop {

namespace {

lumo::ui::data::WarDataManager* warData()
{
    const auto& hub = game::handlers::GameHandle::getInstance();
    return hub && hub->data() ? hub->data()->warData.get() : nullptr;
}

}

void TiLiAddPopWindow::initUI()
{
    VQPopupWindow::initUI();
    if (auto* war = warData())
        war->requestQueryBuyTili();
}

void TiLiAddPopWindow::dispose()
{
    if (auto* war = warData(); war && war->tiliPop.lock().get() == this)
        war->tiliPop.reset();
    VQPopupWindow::dispose();
}

void TiLiAddPopWindow::clickOk()
{
    if (auto* war = warData())
        war->requestBuyTili();
}

}
