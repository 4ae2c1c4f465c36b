#include "lumo/ui/displays/qiyu/XueZhanRankWindow.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/data/XueZhanDataManager.h"

namespace lumo::ui::displays::qiyu {

void XueZhanRankWindow::closeWindow()
{
    auto self = selfRef();
    const auto& hub = game::handlers::GameHandle::getInstance();
    if (hub && hub->data() && hub->data()->xueZhanData && hub->data()->xueZhanData->rankWindow().get() == this)
        hub->data()->xueZhanData->closeRankWindow();
    else
        VQPopupWindow::closeWindow();
}

}
