/*
 * Lays out a prompt with a message, a pay button and a cancel button, and takes the player on to
 * the recharge window. configUI sets the title, builds the rows and hides the loading display.
 * Cancel goes straight to closeWindow, while pay runs onPay, which opens the recharge window first
 * and then closes this one.
 */
#include "lumo/ui/displays/pop/YuanBaoNoticeWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/fonts/FontSize.h"
#include "lumo/ui/displays/pop/DialogPlaces.h"

namespace lumo::ui::displays::pop {

using lumo::common::Constants;

namespace {

using namespace components::layout::vocabulary;

}

// The cancel button stands left of pay, measured by pay's width, and is added first.
const components::layout::Row<YuanBaoNoticeWindow> YuanBaoNoticeWindow::kLayout[] = {
    { .name = "pay", .kind = Kind::Button, .atlas = "ui_small_popup_window", .region = "btn_upSkin2",
        .down = "btn_upSkin2_down", .icon = "text_pay", .downIcon = "text_pay_down",
        .x = places::rightOfMiddle<places::frameWidth<YuanBaoNoticeWindow>>,
        .y = places::buttonsTop<YuanBaoNoticeWindow>,
        .tap = &YuanBaoNoticeWindow::onPay, .bind = to<&YuanBaoNoticeWindow::_btnOk> },
    { .name = "cancel", .kind = Kind::Button, .atlas = "ui_small_popup_window", .region = "btn_upSkin1",
        .down = "btn_upSkin1_down", .icon = "text_cancel", .downIcon = "text_cancel_down",
        .x = [](const Ctx& c) { return c.owner<YuanBaoNoticeWindow>().frameWidth() * 0.5 - c["pay"].width() - 40 * c.u; },
        .y = alignTop("pay"), .below = "pay", .tap = &YuanBaoNoticeWindow::closeWindow,
        .bind = to<&YuanBaoNoticeWindow::_btnExit> },
    { .name = "desc", .kind = Kind::Text, .text = YuanBaoNoticeWindow::MESSAGE, .size = fonts::FontSize::H2, .color = 0xFFFFFE,
        .bold = true, .hAlign = "center", .vAlign = "top",
        .width = places::messageWidth<YuanBaoNoticeWindow>,
        .height = [](const Ctx& c) { return c["pay"].y() - c.owner<YuanBaoNoticeWindow>().contentY() - 40 * c.u; },
        .x = 40, .y = places::messageTop<YuanBaoNoticeWindow>,
        .bind = to<&YuanBaoNoticeWindow::_desc> },
};

// The message's height is worked out from the top of the pay button, and cancel stands beside pay,
// so the pay row must stay in the table for the other two to be placed.
void YuanBaoNoticeWindow::configUI()
{
    setTitle("元宝不足");
    components::layout::build(*this, kLayout);
    common::Loading::hideLoading();
}

void YuanBaoNoticeWindow::onPay()
{
    // Holds a reference to this window for the whole call. Opening the recharge window may lead to
    // this one being let go, and closeWindow still needs a live object.
    auto self = selfRef();
    game::handlers::GameHandle::getInstance()->data()->openChongZhiWindow();
    closeWindow();
}

}
