/*
 * Tells the player that a gift code was redeemed, with a fixed message and one button that
 * switches to page "0105" and closes the window. The text and button are bound to inherited
 * handles, so the base class sees them as its own.
 */
#include "lumo/ui/displays/pop/CDKeyResult.h"

#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "runtime/Ecma.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::pop {

using lumo::common::Constants;

CDKeyResult::CDKeyResult() : MessageWindow(true)
{
    _height = 330 * Constants::uiScale();
}

using namespace components::layout::vocabulary;

const components::layout::Row<CDKeyResult> CDKeyResult::kLayout[] = {
    { .name = "text", .kind = Kind::Text, .text = CDKeyResult::MESSAGE, .size = fonts::FontSize::NORMAL, .color = 0xFFFFFE,
        .bold = true, .vAlign = "top", .width = widthOf(owner, -40),
        .height = 100, .x = rw(20), .y = r(80), .touchable = true, .bind = to<&CDKeyResult::_desc> },
    { .name = "view", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin1",
        .down = "btn_upSkin1_down", .icon = "text_view", .downIcon = "text_view_down",
        .x = wholeCentredIn(owner),
        .y = r(170), .tap = &CDKeyResult::onView, .bind = to<&CDKeyResult::_btnOk> },
};

void CDKeyResult::configUI()
{
    // Calls VQPopupWindow directly, past MessageWindow, because kLayout supplies the text and the
    // button.
    VQPopupWindow::configUI();
    setTitle("兑换成功");
    components::layout::build(*this, kLayout);
}

void CDKeyResult::onView()
{
    // Holds the window until the handler ends, since both the page switch and the close may
    // release it.
    auto self = selfRef();
    game::handlers::GameHandle::getInstance()->ui()->swapPage("0105");
    closeWindow();
}

}
