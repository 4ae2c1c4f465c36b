/*
 * Shows the prizes won so far as one vertically scrolling list in a popup. The constructor makes
 * the picture pool, configUI builds the list and asks the data center's tanbaoData for the
 * entries, and the pool's load callback then flattens the list.
 */
#include "lumo/ui/displays/qiyu/tanbao/TanBaoGainwidow.h"

#include "lumo/common/VQUtil.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/qiyu/tanbao/TanBaoGainRender.h"
#include "lumo/ui/displays/qiyu/tanbao/TanBaoManager.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/VerticalLayout.h"

namespace lumo::ui::displays::qiyu::tanbao {

using namespace components::layout::vocabulary;

const components::layout::Row<TanBaoGainwidow> TanBaoGainwidow::kLayout[] = {
    { .name = "list", .kind = Kind::List,
        .width = widthOf(owner, -50), .height = 650,
        .x = wholeCentredIn(owner),
        .y = 110, .bind = to<&TanBaoGainwidow::_list> },
};

TanBaoGainwidow::TanBaoGainwidow() : ActivityPopup(ATLAS, BackKey::Closes)
{
    // The pool goes once, with the window (dispose empties the bag).
    makePool(bag(), runtime::listener(this, &TanBaoGainwidow::faceLoadComplete));
}

void TanBaoGainwidow::configUI()
{
    VQPopupWindow::configUI();
    setTitle("获得宝物");
    components::layout::build(*this, kLayout);
    // Without a list there is nothing to set up, and the window still opens with its title.
    if (!_list)
        return;
    _list->scrollerProperties()->setProperty("horizontalScrollPolicy", runtime::Value("off"));
    _list->scrollerProperties()->setProperty("verticalScrollPolicy", runtime::Value("on"));
    _list->setItemRendererType(toolkit::controls::ItemRendererType::of<TanBaoGainRender>());
    // Atlas and pool id travel inside each entry. With no data the list gets no provider and stays
    // empty.
    if (auto data = center(); data && data->tanbaoData)
        _list->setDataProvider(data->tanbaoData->getGainsData(getAtlas(ATLAS), poolid()));
    auto layout = std::make_shared<toolkit::layout::VerticalLayout>();
    layout->setVerticalAlign(toolkit::layout::VerticalLayout::VERTICAL_ALIGN_MIDDLE);
    layout->setHorizontalAlign(toolkit::layout::VerticalLayout::HORIZONTAL_ALIGN_CENTER);
    layout->setGap(lumo::common::VQUtil::numberDPITransPC(2));
    _list->setLayout(layout);
}

void TanBaoGainwidow::faceLoadComplete()
{
    // The handle is empty before configUI has built the list and after closeWindow has dropped it.
    if (_list)
        _list->childrenFlatten();
}

void TanBaoGainwidow::closeWindow()
{
    // Keeps the window alive until this method returns, even if closing gives up the last other
    // reference.
    auto self = selfRef();
    components::layout::drop(_list);
    VQPopupWindow::closeWindow();
}

}
