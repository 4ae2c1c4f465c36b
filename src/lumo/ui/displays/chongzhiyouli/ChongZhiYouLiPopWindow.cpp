#include "lumo/ui/displays/chongzhiyouli/ChongZhiYouLiPopWindow.h"

#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/data/CzylDataManager.h"
#include "lumo/ui/displays/chongzhiyouli/ChongZhiYouLiListRender.h"
#include "runtime/Listener.h"
#include "toolkit/controls/List.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/VerticalLayout.h"

namespace lumo::ui::displays::chongzhiyouli {

using lumo::common::Constants;

ChongZhiYouLiPopWindow::ChongZhiYouLiPopWindow() : VQPopupWindow(true, 0)
{
    _poolid = bag().pool(runtime::listener(this, &ChongZhiYouLiPopWindow::faceLoadComplete));
}

void ChongZhiYouLiPopWindow::initialize()
{
    addAtlas(ATLAS);
    VQPopupWindow::initialize();
}

void ChongZhiYouLiPopWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle("限时大奖");
    setTitleColor(0);
    const double u = Constants::uiScale();
    auto list = runtime::make<components::VQList>();
    list->setY(100 * u);
    list->setWidth(_width);
    list->setHeight(_height - 180 * u);
    addChild(list);
    list->scrollerProperties()->setProperty("horizontalScrollPolicy", runtime::Value("off"));
    list->scrollerProperties()->setProperty("verticalScrollPolicy", runtime::Value("on"));
    list->setItemRendererType(toolkit::controls::ItemRendererType::of<ChongZhiYouLiListRender>());
    auto layout = std::make_shared<toolkit::layout::VerticalLayout>();
    layout->setVerticalAlign(toolkit::layout::VerticalLayout::VERTICAL_ALIGN_MIDDLE);
    layout->setGap(lumo::common::VQUtil::numberDPITransPC(2));
    _list = list;
    updateListData();
    list->setLayout(layout);
}

void ChongZhiYouLiPopWindow::updateListData()
{
    auto data = center();
    if (!_list || !data || !data->czylData)
        return;
    double position = _list->verticalScrollPosition();
    _list->setItemRendererType(toolkit::controls::ItemRendererType::of<ChongZhiYouLiListRender>());
    _list->setDataProvider(data->czylData->getCZYLRenderListData(getAtlas(ATLAS), _poolid));
    _list->setVerticalScrollPosition(position);
}

void ChongZhiYouLiPopWindow::faceLoadComplete()
{
    if (_list)
        _list->childrenFlatten();
}

void ChongZhiYouLiPopWindow::closeWindow()
{
    auto self = selfRef();
    bag().release();
    drop(_list);
    VQPopupWindow::closeWindow();
    if (auto data = center(); data && data->czylData && data->czylData->pop.get() == this)
        data->czylData->removePop();
}

}
