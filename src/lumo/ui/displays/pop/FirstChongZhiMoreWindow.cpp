#include "lumo/ui/displays/pop/FirstChongZhiMoreWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "lumo/common/Constants.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQCommonUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/PopParts.h"
#include "lumo/ui/displays/pop/RechargeRoad.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::pop {

using lumo::common::Constants;

FirstChongZhiMoreWindow::FirstChongZhiMoreWindow(runtime::Value data) : VQPopupWindow(true), _data(std::move(data))
{
}

void FirstChongZhiMoreWindow::initialize()
{
    addAtlas("ui_tili");
    VQPopupWindow::initialize();
}

void FirstChongZhiMoreWindow::configUI()
{
    VQPopupWindow::configUI();
    double u = Constants::uiScale();
    auto atlas = getAtlas("ui_tili");
    setTitle("首充翻倍");
    auto skin = parts::image("conntentSkin", atlas);
    skin->setScale(((_huaWen ? _huaWen->width() : _width) - 60 * u) / skin->texture()->width());
    skin->setX(parts::toInt(_width - skin->width()) >> 1);
    skin->setY((_huaWen ? _huaWen->y() : 0) + 40 * u);
    addChild(skin);
    _upTxt = parts::text(parts::toInt(skin->width() - 60 * u), parts::toInt(120 * u), "首次充值的元宝将翻倍一旦错过将不再有",
        fonts::FontSize::H2(), 0x442E13, true);
    _upTxt->setVAlign("top");
    _upTxt->setHAlign("left");
    _upTxt->setX(skin->x() + 40 * u);
    _upTxt->setY(skin->y() + 50 * u);
    addChild(_upTxt);
    _icon = common::VQCommonUI::getYuanBaoCell();
    _icon->setX(parts::toInt(_width - 104 * u) >> 1);
    _icon->setY(_upTxt->y() + 130 * u);
    addChild(_icon);
    _iconLabel = parts::text(parts::toInt(_width), parts::toInt(40 * u), game::GlobalVars::sFirstCashMultiple,
        fonts::FontSize::NORMAL(), 0x442E13, true);
    _iconLabel->setVAlign("top");
    _iconLabel->setY(_icon->y() + 140 * u);
    addChild(_iconLabel);
    runtime::Value first = recharge::firstOffer();
    double doubled = 2 * first["yuanbao"].toNumber() + first["zengsong"].toNumber();
    _desc = parts::text(parts::toInt(_width), parts::toInt(100 * u),
        "充" + first["value"].toString() + "，您将获得" + runtime::ecma::numberToString(doubled) + "元宝", fonts::FontSize::H2(),
        0x442E13, true);
    _desc->setY(_iconLabel->y() + 60 * u);
    addChild(_desc);
    for (auto* text : { &_upTxt, &_iconLabel, &_desc })
        (*text)->setTouchable(false);
    _btnLeft = parts::button(_atlas, "btn_upSkin1", "btn_upSkin1_down");
    _btnLeft->setText("充" + _data["value"].toString());
    _btnLeft->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &FirstChongZhiMoreWindow::onTrigger));
    _btnLeft->setX(_width * 0.5 - _btnLeft->width() - 40 * u);
    _btnLeft->setY(skin->y() + skin->height() + 20 * u);
    addChild(_btnLeft);
    _btnRight = parts::button(_atlas, "btn_upSkin2", "btn_upSkin2_down");
    _btnRight->setText("充" + first["value"].toString());
    _btnRight->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &FirstChongZhiMoreWindow::onTrigger));
    _btnRight->setX(_width * 0.5 + 40 * u);
    _btnRight->setY(_btnLeft->y());
    addChild(_btnRight);
}

void FirstChongZhiMoreWindow::onTrigger(engine::events::Event& event)
{
    const runtime::Value offer = event.currentTarget() == _btnLeft.get() ? _data : recharge::firstOffer();
    _value = runtime::ecma::toInt32(offer["value"].toNumber());
    _zengsong = runtime::ecma::toInt32(offer["zengsong"].toNumber());
    recharge::queryCoins(_value, runtime::bind(this, [this](int32_t value) { onUpdateRuoqibi(value); }));
}

void FirstChongZhiMoreWindow::onUpdateRuoqibi(int32_t)
{
    auto self = selfRef();
    recharge::openPaymentPage(_value, _zengsong);
    closeWindow();
    common::Loading::hideLoading();
}

void FirstChongZhiMoreWindow::dispose()
{
    parts::drop(_upTxt);
    parts::drop(_icon);
    parts::drop(_iconLabel);
    parts::drop(_btnLeft);
    parts::drop(_btnRight);
    parts::drop(_desc);
    VQPopupWindow::dispose();
}

}
