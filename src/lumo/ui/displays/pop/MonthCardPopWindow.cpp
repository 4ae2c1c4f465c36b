#include "lumo/ui/displays/pop/MonthCardPopWindow.h"

#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/pop/ChongZhiPopWindow.h"
#include "lumo/ui/components/PopParts.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::pop {

using lumo::common::Constants;

MonthCardPopWindow::MonthCardPopWindow(runtime::Value data, int32_t type, int32_t need)
    : VQPopupWindow(true), _data(std::move(data)), _type(type), _need(need)
{
    _height = 360 * Constants::uiScale();
}

void MonthCardPopWindow::configUI()
{
    VQPopupWindow::configUI();
    double u = Constants::uiScale();
    setTitle("提示");
    std::string consume = _data.isObject() ? _data["consume"].toString() : std::string("undefined");
    _desc = parts::text(parts::toInt(_width), parts::toInt(100 * u),
        "已充值 " + consume + "元宝，再充值" + std::to_string(_need) + "元宝\n可购买" + std::to_string(_type) + "元月卡.",
        fonts::FontSize::NORMAL(), 0xFFFFFE);
    _desc->setVAlign("top");
    _desc->setMy(100);
    _desc->setTouchable(false);
    addChild(_desc);
    _exitBtn = createButton("text_close", "btn_upSkin1", "btn_upSkin1_down");
    _exitBtn->setMx(80);
    _exitBtn->setY(_height - _exitBtn->height() - 50 * u);
    _okBtn = createButton("text_pay", "btn_upSkin2", "btn_upSkin2_down");
    _okBtn->setX(_width - _okBtn->width() - _exitBtn->x());
    _okBtn->setY(_exitBtn->y());
    _exitBtn->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &MonthCardPopWindow::onTrigger));
    _okBtn->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &MonthCardPopWindow::onTrigger));
}

void MonthCardPopWindow::onTrigger(engine::events::Event& event)
{
    auto self = selfRef();
    if (_okBtn && event.currentTarget() == _okBtn.get())
        common::VQPopUpManager::addPopUp(runtime::make<ChongZhiPopWindow>(), true);
    closeWindow();
}

void MonthCardPopWindow::dispose()
{
    parts::drop(_desc);
    parts::drop(_okBtn);
    parts::drop(_exitBtn);
    VQPopupWindow::dispose();
}

}
