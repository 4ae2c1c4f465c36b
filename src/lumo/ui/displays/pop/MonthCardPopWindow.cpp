/*
 * Shows a recharge progress message with an exit and a pay button. The constructor stores the
 * figures and the height, configUI() builds the rows and fills in the text, and onPay() swaps this
 * dialog for the recharge window.
 */
#include "lumo/ui/displays/pop/MonthCardPopWindow.h"

#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/pop/ChongZhiPopWindow.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::pop {

using lumo::common::Constants;

MonthCardPopWindow::MonthCardPopWindow(runtime::Value data, int32_t type, int32_t need)
    : PromptWindow(true), _data(std::move(data)), _type(type), _need(need)
{
    _height = 360 * Constants::uiScale();
}

using namespace components::layout::vocabulary;

// Pay mirrors exit and reads its position: in a window 600 wide with exit at 80, a pay button 160
// wide goes to 600 - 160 - 80 = 360, leaving 80 on its right.
const components::layout::Row<MonthCardPopWindow> MonthCardPopWindow::kLayout[] = {
    { .name = "desc", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0xFFFFFE, .vAlign = "top",
        .width = widthOf(owner), .height = 100, .y = r(100),
        .bind = to<&MonthCardPopWindow::_desc> },
    { .name = "exit", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin1",
        .down = "btn_upSkin1_down", .icon = "text_close", .downIcon = "text_close_down", .x = rw(80),
        .y = fromBottom(50, owner),
        .tap = &MonthCardPopWindow::closeWindow, .bind = to<&MonthCardPopWindow::_btnExit> },
    { .name = "pay", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2",
        .down = "btn_upSkin2_down", .icon = "text_pay", .downIcon = "text_pay_down",
        .x = [](const Ctx& c) { return c.owner<MonthCardPopWindow>()._width - c.it().width() - c["exit"].x(); },
        .y = alignTop("exit"), .tap = &MonthCardPopWindow::onPay,
        .bind = to<&MonthCardPopWindow::_btnOk> },
};

void MonthCardPopWindow::configUI()
{
    // Names VQPopupWindow directly, so a configUI() in the PromptWindow layer between them would
    // not run.
    VQPopupWindow::configUI();
    setTitle("提示");
    components::layout::build(*this, kLayout);
    std::string consume = _data.isObject() ? _data["consume"].toString() : std::string("undefined");
    // With consume 200, need 100 and type 30 the figures appear in that order; if the data is no
    // object, the first reads "undefined".
    if (_desc)
        _desc->setText("已充值 " + consume + "元宝，再充值" + std::to_string(_need) + "元宝\n可购买" + std::to_string(_type) + "元月卡.");
}

void MonthCardPopWindow::onPay()
{
    // Holds the window through closeWindow(), which comes after the recharge window is already up.
    auto self = selfRef();
    common::VQPopUpManager::addPopUp(runtime::make<ChongZhiPopWindow>(), true);
    closeWindow();
}

}
