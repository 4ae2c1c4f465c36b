/*
 * Offers a recharge to a player who is short of gold, with a headline, a scroll area holding at
 * most one offer row, and close and pay buttons. The constructor fetches the pool id and
 * initialize registers the atlas; both are passed on to the offer row while configUI builds the
 * layout. The headline text is filled in after that build, and the pay button hands over to the
 * recharge window.
 */
#include "lumo/ui/displays/pop/ChongZhiConfirmWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/VipDataManager.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/pop/ChongZhiPopElementRender.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/fonts/FontSize.h"
#include "toolkit/core/PropertyProxy.h"
#include "lumo/ui/displays/pop/DialogPlaces.h"

namespace lumo::ui::displays::pop {

using common::layerScrollController::LayerScrollContainer;
using lumo::common::Constants;

namespace {
using data::support::center;
}

ChongZhiConfirmWindow::ChongZhiConfirmWindow() : PromptWindow(true)
{
    // Must be set before the layout is built, because the "offers" row passes it to the element
    // that draws the reward icons.
    _poolid = bag().pool();
}

void ChongZhiConfirmWindow::initialize()
{
    // Used twice: by the header row by name, and by the offer row through getAtlas.
    addAtlas("ui_chongzhi");
    VQPopupWindow::initialize();
}

namespace {

using namespace components::layout::vocabulary;

// The list's height is worked out from this edge, so "header" has to be placed before "offers".
double headerBottom(const Ctx& c) { return c["header"].y() + c["header"].height(); }

}

// Later rows are measured from earlier ones: "desc" and "offers" from "header", and "pay" from
// "exit". Keep that order when adding or moving rows.
const components::layout::Row<ChongZhiConfirmWindow> ChongZhiConfirmWindow::kLayout[] = {
    { .name = "header", .atlas = "ui_chongzhi", .region = "chongzhi_header_bg",
        .x = centredIn(owner), .y = 95 },
    { .name = "desc", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0x442E13, .hAlign = "center",
        .vAlign = "center", .width = widthOf("header"),
        .height = heightOf("header"), .x = alignLeft("header"),
        .y = alignTop("header"), .bind = to<&ChongZhiConfirmWindow::_desc> },
    // With no offer at all the list stays empty.
    // Sized before its rows come in, which the rows' layout reads.
    { .name = "offers", .kind = Kind::Custom, .x = rw(-5), .y = below("header", 20),
        .bind = to<&ChongZhiConfirmWindow::_layerScrollContainer>,
        .make = [](ChongZhiConfirmWindow& w, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            auto offers = runtime::make<LayerScrollContainer>();
            offers->scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
            offers->setWidth(w._width);
            // Takes off the 20-unit gap that the row's y leaves under the header and another 20 at
            // the bottom. At scale 1, with window height 900 and header bottom 255, the list gets
            // 900 - 275 - 20 = 605.
            offers->setHeight(w._height - (headerBottom(c) + 20 * c.u) - 20 * c.u);
            auto list = center()->vipData->getChonZhiList();
            if (!list.empty()) {
                // Shows the first offer and ignores the rest; front() needs the check for an empty
                // list.
                offers->addElement(ChongZhiPopElementRender::create<ChongZhiPopElementRender>(list.front(), w.getAtlas("ui_chongzhi"), w._poolid));
            }
            return offers;
        } },
    { .name = "exit", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin1",
        .down = "btn_upSkin1_down", .icon = "text_close", .downIcon = "text_close_down",
        .x = places::leftOfMiddle<places::ownWidth<ChongZhiConfirmWindow>>,
        .y = [](const Ctx& c) {
            auto& w = c.owner<ChongZhiConfirmWindow>();
            // Measured up from the ornament's lower edge, or from the window's when there is no
            // ornament. At scale 1, an ornament at y 60 and 700 high with a button 80 high gives
            // 760 - 80 - 40 = 640.
            return (w._huaWen ? w._huaWen->y() + w._huaWen->height() : w._height) - c.it().height() - 40 * c.u;
        },
        .tap = &ChongZhiConfirmWindow::closeWindow, .bind = to<&ChongZhiConfirmWindow::_btnExit> },
    { .name = "pay", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2",
        .down = "btn_upSkin2_down", .icon = "text_pay", .downIcon = "text_pay_down",
        .x = places::rightOfMiddle<places::ownWidth<ChongZhiConfirmWindow>>,
        .y = alignTop("exit"), .tap = &ChongZhiConfirmWindow::onPay,
        .bind = to<&ChongZhiConfirmWindow::_btnOk> },
};

void ChongZhiConfirmWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle("元宝不足");
    components::layout::build(*this, kLayout);
    // _desc is bound by the build above, so the text cannot be set earlier.
    if (_desc)
        _desc->setText("您的元宝不足，首次充值" + game::GlobalVars::sFirstCashMultiple);
}

void ChongZhiConfirmWindow::onPay()
{
    // Keeps this window alive while the other one opens, so that closeWindow still runs on a valid
    // object.
    auto self = selfRef();
    center()->openChongZhiWindow();
    closeWindow();
}

}
