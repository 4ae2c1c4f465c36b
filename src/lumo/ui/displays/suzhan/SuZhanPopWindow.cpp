#include "lumo/ui/displays/suzhan/SuZhanPopWindow.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/data/WarDataManager.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::displays::suzhan {

void SuZhanPopWindow::initUI()
{
    VQPopupWindow::initUI();
    const auto& hub = game::handlers::GameHandle::getInstance();
    if (!hub || !hub->data() || !hub->data()->warData)
        return;
    _rows = hub->data()->warData->getSuZhanResultInfo()->data();
    _chapterName = hub->data()->warData->getSuZhanChapter();
}

}
