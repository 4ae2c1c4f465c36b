/*
 * Tells the player that a stake is missing and offers a way to the page where it can be had. The
 * type given to the constructor picks one entry of a fixed table, which supplies the title and
 * text in configUI and the target page in onAction.
 */
#include "lumo/ui/displays/qiyu/caiquan/CaiQuanFailedTipWindow.h"

#include <cmath>

#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/VQUiType.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::qiyu::caiquan {

using namespace components::layout::vocabulary;
using lumo::common::Constants;

namespace failed_tip {

// The type strings have to equal those that CaiQuanItem::onAction passes. A new type needs only a
// new entry here.
const CaiQuanFailedTipWindow::Tip TIPS[] = {
    { CaiQuanFailedTipWindow::TYPE_ITEM, "道具不足", "船长，您没有该道具哦，冒险中可获得。\n（梅尔顿只需要未被使用的1级道具）", data::VQUiType::WAR_PAGE },
    { CaiQuanFailedTipWindow::TYPE_YUANBAO, "购买失败", "船长，您的元宝不足，通过充值可获得元宝。", data::VQUiType::STORE_PAGE },
};

int32_t textSize() { return fonts::FontSize::getFontSizeFromPC(7); }

}

using namespace failed_tip;

// "action" is placed from the right edge using the width of "close", so both buttons keep the same
// margin only while they are equally wide. In a window 600 wide with a 150 wide button and a ratio
// of 1, it stands at 390 and leaves 60 free.
const components::layout::Row<CaiQuanFailedTipWindow> CaiQuanFailedTipWindow::kLayout[] = {
    { .name = "text", .kind = Kind::Text, .size = textSize, .color = 0xFFFFFE, .vAlign = "top",
        .width = [](const Ctx& c) { return std::trunc(0.8 * c.owner<CaiQuanFailedTipWindow>().width()); },
        .height = wholePx(r(300)), .x = centred,
        .y = components::layout::r(80), .bind = to<&CaiQuanFailedTipWindow::_text> },
    { .name = "close", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2", .down = "btn_upSkin2_down",
        .icon = "text_close", .downIcon = "text_close_down", .x = components::layout::rw(60), .y = components::layout::r(230),
        .tap = &CaiQuanFailedTipWindow::onClose },
    { .name = "action", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin1", .down = "btn_upSkin1_down",
        .icon = "text_lilian", .downIcon = "text_lilian_down",
        .x = [](const Ctx& c) { return c.owner<CaiQuanFailedTipWindow>().width() - c["close"].width() - 60 * c.rw; },
        .y = components::layout::r(230), .tap = &CaiQuanFailedTipWindow::onAction },
};

// Compares the text and not the pointers. The result points into a static table, so it outlives
// any window.
const CaiQuanFailedTipWindow::Tip* CaiQuanFailedTipWindow::tipOf(const std::string& type)
{
    for (const auto& tip : TIPS)
        if (type == tip.type)
            return &tip;
    return nullptr;
}

CaiQuanFailedTipWindow::CaiQuanFailedTipWindow(std::string type) : ActivityPopup({}, BackKey::Closes), type_(std::move(type))
{
    // 380 design units scaled to the screen, such as 570 at a ratio of 1.5.
    _height = Constants::RationScreenHeight * 380;
}

void CaiQuanFailedTipWindow::configUI()
{
    VQPopupWindow::configUI();
    const Tip* tip = tipOf(type_);
    // An unknown type still opens the window, with both buttons, no title set and an empty text.
    if (tip)
        setTitle(tip->title);
    components::layout::build(*this, kLayout);
    // _text is bound by the build above, so the text can only be set after it.
    if (_text)
        _text->setText(tip ? tip->text : "");
}

void CaiQuanFailedTipWindow::onAction()
{
    // Looked up before closing, because type_ belongs to the window. Nothing of the window is read
    // after closeWindow.
    const Tip* tip = tipOf(type_);
    closeWindow();
    auto& hub = game::handlers::GameHandle::getInstance();
    // With an unknown type or no running game UI, the button just closes the window.
    if (tip && hub && hub->ui())
        hub->ui()->swapPage(tip->page);
}

}
