/*
 * Builds a stage-wide recharge pop-up from two layouts: the header, status text and button are
 * laid out once, the offer list again at each rebuild. initialize stores the window in the VIP
 * data manager, configUI lays it out, and later resetChongzhi and refreshData bring it up to date
 * from the player and the manager's offers. dispose takes it out of the manager again. A missing
 * player reads as grade 0, but initialize needs the manager to exist.
 */
#include "lumo/ui/displays/pop/ChongZhiPopWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/data/VipDataManager.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/pop/ChongZhiPopElementRender.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/pop/VipContentPop.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "toolkit/core/PropertyProxy.h"

namespace lumo::ui::displays::pop {

using common::layerScrollController::LayerScrollContainer;
using lumo::common::Constants;

namespace {

using data::support::center;


}

// The width is the stage's own while the height follows the UI scale: at 1.5 the window is 1200
// high. The pool id is read once here and handed to each offer row in buildList.
ChongZhiPopWindow::ChongZhiPopWindow() : VQPopupWindow(true)
{
    _width = Constants::StageWidth();
    _poolid = bag().pool();
    _height = 800 * Constants::uiScale();
}

// Registered once it is shown: a window is only known by a reference once it exists.
void ChongZhiPopWindow::initialize()
{
    center()->vipData->chongzhiPop = std::static_pointer_cast<ChongZhiPopWindow>(selfRef());
    addAtlas("ui_chongzhi");
    VQPopupWindow::initialize();
}

namespace {

using namespace components::layout::vocabulary;
using components::layout::vocabulary::DisplayRef;


}

// Rows measure from one another by name, so renaming one means changing its users too. The status
// text gets what the button leaves of the header: with a header of 600, a button of 150 and a unit
// of 1, that is 600 - 150 - 12 = 438.
const components::layout::Row<ChongZhiPopWindow> ChongZhiPopWindow::kLayout[] = {
    { .name = "title", .atlas = "ui_chongzhi", .region = "chongzhi_title",
        .x = centredIn(owner), .y = 20 },
    { .name = "header", .atlas = "ui_chongzhi", .region = "chongzhi_header_bg",
        .x = centredIn(owner), .y = 95 },
    { .name = "vip", .kind = Kind::Button, .atlas = "ui_chongzhi", .region = "btn_vip", .down = "btn_vip_down",
        .x = alignRight("header", -10),
        .y = alignTop("header", 18), .tap = &ChongZhiPopWindow::onVip,
        .bind = to<&ChongZhiPopWindow::btn_vip> },
    { .name = "status", .kind = Kind::Text, .size = [](const Ctx&) { return double(fonts::FontSize::getFontSizeFromPC(5)); },
        .color = 0x442E13, .hAlign = "left", .vAlign = "top",
        .width = [](const Ctx& c) { return c["header"].width() - c["vip"].width() - 12 * c.u; }, .height = 160,
        .x = alignLeft("header", 10), .y = alignTop("header", 18),
        .bind = to<&ChongZhiPopWindow::_descTxt> },
};

// The offers, down to 70 units above the window's foot; sized before its rows come in.
const components::layout::Row<ChongZhiPopWindow> ChongZhiPopWindow::kOffers[] = {
    { .name = "offers", .kind = Kind::Custom, .width = widthOf(owner),
        .height = heightOf(owner, -(r(170) + 70)), .y = r(170),
        .bind = to<&ChongZhiPopWindow::_layerScrollContainer>, .make = [](ChongZhiPopWindow&, const Ctx&) -> DisplayRef { return verticalList(); } },
};

void ChongZhiPopWindow::configUI()
{
    VQPopupWindow::configUI();
    components::layout::build(*this, kLayout);
    auto& player = center()->player;
    int32_t vip = player ? player->vip : 0;
    double need = player ? player->vip_levelup_need : 0;
    std::string status = "充值额度越高，越实惠！\n您是VIP" + std::to_string(vip);
    // The top-up hint is left out from grade 13 on, or when the amount needed is 0. Grade 3 with
    // 500 to go gives VIP3 followed by 再充500元宝就VIP4啦.
    if (vip < 13 && need != 0)
        status += "再充" + runtime::ecma::numberToString(need) + "元宝就VIP" + std::to_string(vip + 1) + "啦";
    if (_descTxt)
        _descTxt->setText(status);
    buildList();
}

void ChongZhiPopWindow::buildList()
{
    // Dropping the old list first keeps a rebuild from laying a second one over it. The list has
    // its own layout so that the header and status text survive the rebuild.
    components::layout::drop(_layerScrollContainer);
    components::layout::build(*this, kOffers);
    auto* offers = _layerScrollContainer.get();
    if (!offers)
        return;
    const double u = Constants::uiScale();
    auto atlas = getAtlas("ui_chongzhi");
    double y = 0;
    for (auto& offer : center()->vipData->getChonZhiList()) {
        auto row = ChongZhiPopElementRender::create<ChongZhiPopElementRender>(offer, atlas, _poolid);
        row->setY(y);
        // The next row starts below this one's rendered height plus 5 units: rows 100 high at a
        // scale of 2 stand at 0, 110 and 220.
        y += row->renderHeight() + 5 * u;
        offers->addElement(row);
    }
}

void ChongZhiPopWindow::resetChongzhi()
{
    // The window is registered from initialize on, so a reset can arrive before its controls
    // exist. Nothing is lost by returning, as configUI reads the offers itself.
    if (!uiBuilt())
        return;
    buildList();
    refreshData();
}

void ChongZhiPopWindow::refreshData()
{
    if (!_descTxt)
        return;
    auto& player = center()->player;
    int32_t vip = player ? player->vip : 0;
    double need = player ? player->vip_levelup_need : 0;
    _descTxt->setText("充值额度越高，越实惠！\n您是VIP" + std::to_string(vip) + "再充" + runtime::ecma::numberToString(need) + "元宝可享受VIP"
        + std::to_string(vip + 1) + "特权");
}

void ChongZhiPopWindow::onVip()
{
    common::VQPopUpManager::addPopUp(runtime::make<VipContentPop>(), true);
}

void ChongZhiPopWindow::dispose()
{
    // The registration is cleared only while it still points to this window, so a newer one that
    // has taken the place stays registered. The links to the manager are tested one by one because
    // dispose may run without them.
    auto& hub = game::handlers::GameHandle::getInstance();
    if (hub && hub->data() && hub->data()->vipData && hub->data()->vipData->chongzhiPop.get() == this)
        hub->data()->vipData->chongzhiPop = nullptr;
    VQPopupWindow::dispose();
}

}
