#include "lumo/ui/displays/pop/CDKeyResult.h"

#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/PopParts.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::pop {

using lumo::common::Constants;

CDKeyResult::CDKeyResult() : VQPopupWindow(true)
{
    _height = 330 * Constants::uiScale();
}

void CDKeyResult::configUI()
{
    VQPopupWindow::configUI();
    double u = Constants::uiScale();
    setTitle("兑换成功");
    _text = parts::text(parts::toInt(_width - 40 * u), parts::toInt(100 * u), MESSAGE, fonts::FontSize::NORMAL(), 0xFFFFFE, true);
    _text->setVAlign("top");
    _text->setMx(20);
    _text->setMy(80);
    addChild(_text);
    _viewBtn = createButton("text_view", "btn_upSkin1", "btn_upSkin1_down");
    _viewBtn->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &CDKeyResult::onTrigger));
    _viewBtn->setX(parts::toInt(_width - _viewBtn->width()) >> 1);
    _viewBtn->setMy(170);
}

void CDKeyResult::onTrigger(engine::events::Event& event)
{
    auto self = selfRef();
    if (_viewBtn && event.currentTarget() == _viewBtn.get())
        game::handlers::GameHandle::getInstance()->ui()->swapPage("0105");
    closeWindow();
}

void CDKeyResult::dispose()
{
    parts::drop(_text);
    parts::drop(_viewBtn);
    VQPopupWindow::dispose();
}

}
