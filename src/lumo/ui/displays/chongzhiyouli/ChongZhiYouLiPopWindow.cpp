/*
 * Shows the rebate list in a popup and keeps it current. The constructor takes an image pool
 * first, since updateListData passes its id and the window's atlas along when it asks the data
 * manager for the rows. configUI builds the list and fills it; updateListData can run again later
 * to refill it, and faceLoadComplete flattens the rows again for the pool. closeWindow releases
 * the resources and signs the window off at the manager.
 */
#include "lumo/ui/displays/chongzhiyouli/ChongZhiYouLiPopWindow.h"

#include "lumo/common/VQUtil.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/CzylDataManager.h"
#include "lumo/ui/displays/chongzhiyouli/ChongZhiYouLiListRender.h"
#include "runtime/Listener.h"
#include "toolkit/controls/List.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/VerticalLayout.h"

namespace lumo::ui::displays::chongzhiyouli {

using namespace components::layout::vocabulary;

const components::layout::Row<ChongZhiYouLiPopWindow> ChongZhiYouLiPopWindow::kLayout[] = {
    { .name = "list", .kind = Kind::List, .width = widthOf(owner),
        .height = heightOf(owner, -180), .y = 100,
        .bind = to<&ChongZhiYouLiPopWindow::_list> },
};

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
    components::layout::build(*this, kLayout);
    if (!_list)
        return;
    _list->scrollerProperties()->setProperty("horizontalScrollPolicy", runtime::Value("off"));
    _list->scrollerProperties()->setProperty("verticalScrollPolicy", runtime::Value("on"));
    _list->setItemRendererType(toolkit::controls::ItemRendererType::of<ChongZhiYouLiListRender>());
    auto layout = std::make_shared<toolkit::layout::VerticalLayout>();
    layout->setVerticalAlign(toolkit::layout::VerticalLayout::VERTICAL_ALIGN_MIDDLE);
    layout->setGap(lumo::common::VQUtil::numberDPITransPC(2));
    updateListData();
    _list->setLayout(layout);
}

void ChongZhiYouLiPopWindow::updateListData()
{
    auto data = center();
    if (!_list || !data || !data->czylData)
        return;
    // Read before the new provider goes in and set again after it, so a refill does not lose the
    // reader's place.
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
    // Holds the window alive to the end of this method, as closing it and removePop() can let go
    // of the last other reference.
    auto self = selfRef();
    bag().release();
    VQPopupWindow::closeWindow();
    // Only when the manager still points at this window; another one registered since then stays.
    if (auto data = center(); data && data->czylData && data->czylData->pop.get() == this)
        data->czylData->removePop();
}

}
