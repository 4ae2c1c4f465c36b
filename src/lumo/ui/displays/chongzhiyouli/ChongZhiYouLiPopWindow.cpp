#include "lumo/ui/displays/chongzhiyouli/ChongZhiYouLiPopWindow.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/data/CzylDataManager.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::displays::chongzhiyouli {

ChongZhiYouLiPopWindow::ChongZhiYouLiPopWindow() : VQPopupWindow(true)
{
    _poolid = bag().pool();
}

void ChongZhiYouLiPopWindow::configUI()
{
    VQPopupWindow::configUI();
    updateListData();
}

void ChongZhiYouLiPopWindow::updateListData()
{
    if (auto data = center(); data && data->czylData)
        _rows = data->czylData->getCZYLRenderListData(nullptr, _poolid);
}

void ChongZhiYouLiPopWindow::closeWindow()
{
    auto data = center();
    if (data && data->czylData && data->czylData->pop.get() == this) {
        data->czylData->removePop();
        return;
    }
    VQPopupWindow::closeWindow();
}

}
