/*
 * Fills the transfer stone pop-up with one row for each stone record the bag manager returns and
 * refreshes the rows' counts when bag data arrives. initialize takes a picture pool and registers
 * the atlas, then configUI sets the title and calls createBagList, which builds the scroll
 * container and stacks the rows in it. The rows are kept in _cells, where setData finds them again
 * by item id. dispose takes the window out of the role manager before the base is torn down.
 */
#include "lumo/ui/displays/team/ChuanGongPopWindow.h"

#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/ItemBagData.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/BagDataManager.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/displays/team/ChuanGongBagRender.h"
#include "runtime/Bind.h"
#include "runtime/Listener.h"
#include "toolkit/core/PropertyProxy.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::displays::team {

using common::layerScrollController::LayerScrollContainer;
using lumo::common::Constants;

using namespace components::layout::vocabulary;

// The stones scroll down the decoration's width, 35 units in, from 100 down to 20 above the
// window's foot.
const components::layout::Row<ChuanGongPopWindow> ChuanGongPopWindow::kLayout[] = {
    { .name = "stones", .kind = Kind::Custom,
        .width = [](const Ctx& c) { return c.owner<ChuanGongPopWindow>().decorationWidth(); },
        .height = heightOf(owner, -(r(100) + 20)),
        .x = [](const Ctx& c) { return c.owner<ChuanGongPopWindow>().decorationX() + 35 * c.u; },
        .y = r(100), .bind = to<&ChuanGongPopWindow::_layerScrollContainer>,
        .make = [](ChuanGongPopWindow&, const Ctx&) -> DisplayRef {
            // The list moves up and down only: switching the horizontal policy off keeps a row
            // wider than the container from making it scroll sideways.
            auto container = runtime::make<LayerScrollContainer>();
            container->scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
            return container;
        } },
};

ChuanGongPopWindow::ChuanGongPopWindow() : DecoratedPopupWindow(true, 0) {}

// The pool id is taken here because createBagList hands it to each row. The pool's listener,
// imgFlatten, has an empty body in this window, so arriving pictures trigger no redraw from here.
void ChuanGongPopWindow::initialize()
{
    _poolid = bag().pool(runtime::listener(this, &ChuanGongPopWindow::imgFlatten));
    addAtlas("ui_pop_chuancheng");
    VQPopupWindow::initialize();
}

void ChuanGongPopWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle("选择传承石");
    createBagList();
}

// Leaves the window without rows when the data centre or its bag manager is absent, or when the
// layout made no container. In each of these cases _cells stays empty and setData has nothing to
// update.
void ChuanGongPopWindow::createBagList()
{
    auto& center = this->center();
    auto* bagData = center ? center->bagData.get() : nullptr;
    if (!bagData)
        return;
    components::layout::build(*this, kLayout);
    auto* container = _layerScrollContainer.get();
    if (!container)
        return;
    auto atlas = getAtlas("ui_pop_chuancheng");
    // All rows share this one callback, so any row can close the window without knowing its type.
    auto close = runtime::bind(this, [this] { closeWindow(); });
    // One row per stone the tables know: a stone without its record has no row.
    double y = 0;
    for (const auto& entry : bagData->getChuanGongJuans()) {
        auto row = ChuanGongBagRender::create<ChuanGongBagRender>(atlas, entry, _poolid, close);
        row->setY(y);
        // The next row starts below the height this one reports plus a converted gap of 5. With a
        // height of 80 and a gap that converts to 5, the rows stand at 0, 85 and 170.
        y += row->renderHeight() + lumo::common::VQUtil::numberDPITransPC(5);
        container->addElement(row);
        _cells.push_back(row);
    }
}

// Ignores other keys and anything that arrives before the window is on stage with its atlases
// loaded. The first bag item of a stone's id decides the count and the inner loop stops there:
// stacks of 3 and 4 show 3.
void ChuanGongPopWindow::setData(const std::string& key, const runtime::Value& data)
{
    if (key != ClientDataType::BAG_DATA.name || data.isNullish() || !inStage || !atlasLoadComplete())
        return;
    auto bag = data.as<net::data::player::ItemBagData>();
    if (!bag)
        return;
    for (const auto& row : _cells) {
        for (const auto& item : bag->items) {
            if (item && item->itemid == row->itemId()) {
                row->setCount(item->quantity);
                break;
            }
        }
    }
}

void ChuanGongPopWindow::dispose()
{
    auto& center = this->center();
    // The role manager holds the pop-up weakly. The pointer is reset only while it still names
    // this window, so closing an old pop-up does not unregister a newer one.
    if (center && center->roleData && center->roleData->chuangongPop.lock().get() == this)
        center->roleData->chuangongPop.reset();
    _cells.clear();
    VQPopupWindow::dispose();
}

}
