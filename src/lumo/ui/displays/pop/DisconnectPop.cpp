/*
 * Puts up the connection-lost dialog and decides what its button does. The constructor counts the
 * dialogs in a static counter, which onOk compares with LEAVE_FROM: below it the player goes back
 * to page "00" and may reconnect, from it on a notice offers to exit. configUI clears the other
 * pop-ups and hides the guide before it lays out its own message and button.
 */
#include "lumo/ui/displays/pop/DisconnectPop.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/mp3/MP3Player.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/components/layout/Builder.h"
#include "runtime/Ecma.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Singletons.h"
#include "runtime/desktop/NativeApplication.h"
#include "lumo/ui/displays/pop/DialogPlaces.h"

namespace lumo::ui::displays::pop {

using lumo::common::Constants;

namespace {
// The count belongs to the run of the application; a test case starts a new run.
[[maybe_unused]] const bool countReset = (runtime::registerSingletonReset([] { DisconnectPop::disconnectedTimes = 0; }), true);
}

DisconnectPop::DisconnectPop() : MessageWindow(false)
{
    // Counted at construction, so the first dialog's onOk already sees 1.
    ++disconnectedTimes;
}

namespace {

using components::layout::Ctx;
using components::layout::Kind;
using components::layout::px;
using components::layout::to;

}

// The button is centred on whole pixels: a frame of 601 and a button of 200 give 401 >> 1 = 200.
// Its top is measured up from the content's foot, so a taller button moves up and keeps the 35
// units below it.
const components::layout::Row<DisconnectPop> DisconnectPop::kLayout[] = {
    { .name = "message", .kind = Kind::Text, .text = DisconnectPop::MESSAGE, .size = fonts::FontSize::NORMAL, .color = 0xFFFFFE,
        .hAlign = "center", .vAlign = "top", .width = places::messageWidth<DisconnectPop>,
        .height = px(100), .x = 40, .y = [](const Ctx& c) { return c.owner<DisconnectPop>().contentY() + 60 * c.u; },
        .touchable = true, .bind = to<&DisconnectPop::_desc> },
    { .name = "ok", .kind = Kind::Button, .atlas = "ui_small_popup_window", .region = "btn_upSkin2", .down = "btn_upSkin2_down",
        .icon = "text_ok", .downIcon = "text_ok_down",
        .x = places::wholeCentredIn<places::frameWidth<DisconnectPop>>,
        .y = places::buttonsTop<DisconnectPop>,
        .tap = &DisconnectPop::onOk, .bind = to<&DisconnectPop::_btnOk> },
};

void DisconnectPop::configUI()
{
    // Calls SmallPopupWindow directly and so passes over MessageWindow's configUI; the message and
    // button come from kLayout instead.
    SmallPopupWindow::configUI();
    lumo::common::mp3::MP3Player::getInstance().playMp3("bg", true);
    guide::GuideManager::getInstance().hideGuide();
    common::VQPopUpManager::removePopUpExceptClassName<DisconnectPop>();
    setTitle(TITLE);
    components::layout::build(*this, kLayout);
}

void DisconnectPop::onOk()
{
    // Keeps the window alive to the end of the method, past closeWindow.
    auto self = selfRef();
    auto& hub = game::handlers::GameHandle::getInstance();
    // Dialogs 1 to 4 take the reconnecting branch, the fifth and later ones the notice. The
    // application exits in the notice's callback, not here.
    if (disconnectedTimes >= LEAVE_FROM) {
        hub->addPopNoticeWindow(LEAVE_TITLE, LEAVE_MESSAGE, [] { runtime::desktop::NativeApplication::nativeApplication()->exit(0); },
            1);
    } else {
        hub->ui()->swapPage("00");
        auto& client = game::GameClient::inst();
        // The page is swapped whether or not the client reconnects by itself. The address and port
        // are given to init before connect.
        if (client.isAutoConnected) {
            client.init(Constants::Config_ServerIP(), Constants::Config_ServerPort());
            client.connect();
        }
    }
    closeWindow();
}


}
