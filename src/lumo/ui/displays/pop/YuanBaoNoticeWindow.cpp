#include "lumo/ui/displays/pop/YuanBaoNoticeWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/PopParts.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::pop {

using lumo::common::Constants;

void YuanBaoNoticeWindow::configUI()
{
    double u = Constants::uiScale();
    double bgWidth = _bg ? _bg->width() : width();
    double contentY = _contentSkin ? _contentSkin->y() : 0;
    double contentWidth = _contentSkin ? _contentSkin->width() : bgWidth;
    double contentHeight = _contentSkin ? _contentSkin->height() : height();
    setTitle("元宝不足");
    _btnExit = parts::button(_atlas, "btn_upSkin1", "btn_upSkin1_down", "text_cancel", "text_cancel_down");
    _btnExit->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &YuanBaoNoticeWindow::onTrigger));
    addChild(_btnExit);
    _btnPay = parts::button(_atlas, "btn_upSkin2", "btn_upSkin2_down", "text_pay", "text_pay_down");
    _btnPay->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &YuanBaoNoticeWindow::onTrigger));
    _btnPay->setX(bgWidth * 0.5 + 40 * u);
    _btnPay->setY(contentY + contentHeight - _btnPay->height() - 35 * u);
    _btnExit->setX(bgWidth * 0.5 - _btnPay->width() - 40 * u);
    _btnExit->setY(_btnPay->y());
    addChild(_btnPay);
    _desc = parts::text(parts::toInt(contentWidth - 80 * u), parts::toInt(_btnPay->y() - contentY - 40 * u), MESSAGE,
        fonts::FontSize::H2(), 0xFFFFFE, true);
    _desc->setHAlign("center");
    _desc->setVAlign("top");
    _desc->setX(40 * u);
    _desc->setY(contentY + 40 * u);
    _desc->setTouchable(false);
    addChild(_desc);
    common::Loading::hideLoading();
}

void YuanBaoNoticeWindow::onTrigger(engine::events::Event& event)
{
    auto self = selfRef();
    if (_btnPay && event.currentTarget() == _btnPay.get())
        game::handlers::GameHandle::getInstance()->data()->openChongZhiWindow();
    closeWindow();
}

void YuanBaoNoticeWindow::dispose()
{
    parts::drop(_btnExit);
    parts::drop(_btnPay);
    parts::drop(_desc);
    SmallPopupWindow::dispose();
}

}
