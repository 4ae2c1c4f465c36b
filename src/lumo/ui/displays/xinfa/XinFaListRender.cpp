/*
 * A tap on a row passes its data to the upgrade window through the shared manager; without hub or
 * manager nothing happens.
 */
#include "lumo/ui/displays/xinfa/XinFaListRender.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/data/XinFaDataManager.h"

namespace lumo::ui::displays::xinfa {

void XinFaListRender::choose()
{
    const auto& hub = game::handlers::GameHandle::getInstance();
    if (!hub || !hub->data() || !hub->data()->xinFaData)
        return;
    // Stored before the swap, since XinFaUpWindow reads it while building.
    hub->data()->xinFaData->selectXinFa = _data;
    if (hub->ui())
        hub->ui()->swapPage("01010401");
}

void XinFaListRender::onTouch(engine::events::TouchEvent&)
{
    choose();
}

}
