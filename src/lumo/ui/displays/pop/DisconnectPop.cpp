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
#include "lumo/ui/components/PopParts.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Singletons.h"
#include "runtime/desktop/NativeApplication.h"

namespace lumo::ui::displays::pop {

using lumo::common::Constants;

namespace {
// The count belongs to the run of the application; a test case starts a new run.
[[maybe_unused]] const bool countReset = (runtime::registerSingletonReset([] { DisconnectPop::disconnectedTimes = 0; }), true);
}

DisconnectPop::DisconnectPop() : SmallPopupWindow(false)
{
    ++disconnectedTimes;
}

void DisconnectPop::configUI()
{
    SmallPopupWindow::configUI();
    double u = Constants::uiScale();
    lumo::common::mp3::MP3Player::getInstance().playMp3("bg", true);
    guide::GuideManager::getInstance().hideGuide();
    common::VQPopUpManager::removePopUpExceptClassName<DisconnectPop>();
    setTitle(TITLE);
    double contentY = 0, contentWidth = width(), contentHeight = height();
    if (_contentSkin) {
        contentY = _contentSkin->y();
        contentWidth = _contentSkin->width();
        contentHeight = _contentSkin->height();
    }
    _txt = runtime::make<engine::text::TextField>(parts::toInt(contentWidth - 80 * u), 100, MESSAGE, "Verdana", 12);
    _txt->setFontSize(fonts::FontSize::NORMAL());
    _txt->setColor(0xFFFFFE);
    _txt->setHAlign("center");
    _txt->setVAlign("top");
    _txt->setX(40 * u);
    _txt->setY(contentY + 60 * u);
    addChild(_txt);
    _btn = createButton("text_ok", "btn_upSkin2", "btn_upSkin2_down");
    _btn->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &DisconnectPop::onTrigger));
    double bgWidth = _bg ? _bg->width() : width();
    _btn->setX(parts::toInt(bgWidth - _btn->width()) >> 1);
    _btn->setY(contentY + contentHeight - _btn->height() - 35 * u);
}

void DisconnectPop::onTrigger(engine::events::Event& event)
{
    if (!_btn || event.currentTarget() != _btn.get())
        return;
    auto self = selfRef();
    auto& hub = game::handlers::GameHandle::getInstance();
    if (disconnectedTimes >= LEAVE_FROM) {
        hub->addPopNoticeWindow(LEAVE_TITLE, LEAVE_MESSAGE, [] { runtime::desktop::NativeApplication::nativeApplication()->exit(0); },
            1);
    } else {
        hub->ui()->swapPage("00");
        auto& client = game::GameClient::inst();
        if (client.isAutoConnected) {
            client.init(Constants::Config_ServerIP(), Constants::Config_ServerPort());
            client.connect();
        }
    }
    closeWindow();
}

void DisconnectPop::dispose()
{
    parts::drop(_txt);
    parts::drop(_btn);
    SmallPopupWindow::dispose();
}

}
