#include "lumo/ui/displays/pop/ChongZhiConfirmWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/data/VipDataManager.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/pop/ChongZhiPopElementRender.h"
#include "lumo/ui/components/PopParts.h"
#include "lumo/ui/fonts/FontSize.h"
#include "toolkit/core/PropertyProxy.h"

namespace lumo::ui::displays::pop {

using common::layerScrollController::LayerScrollContainer;
using lumo::common::Constants;

namespace {
using data::support::center;
}

ChongZhiConfirmWindow::ChongZhiConfirmWindow() : VQPopupWindow(true)
{
    _poolid = bag().pool();
}

void ChongZhiConfirmWindow::initialize()
{
    addAtlas("ui_chongzhi");
    VQPopupWindow::initialize();
}

void ChongZhiConfirmWindow::configUI()
{
    VQPopupWindow::configUI();
    double u = Constants::uiScale();
    auto atlas = getAtlas("ui_chongzhi");
    setTitle("元宝不足");
    auto header = parts::image("chongzhi_header_bg", atlas);
    header->setScale(u);
    header->setX((_width - header->width()) * 0.5);
    header->setY(95 * u);
    addChild(header);
    _desc = parts::text(header->width(), header->height(), "您的元宝不足，首次充值" + game::GlobalVars::sFirstCashMultiple,
        fonts::FontSize::NORMAL(), 0x442E13);
    _desc->setHAlign("center");
    _desc->setVAlign("center");
    _desc->setX(header->x());
    _desc->setY(header->y());
    _desc->setTouchable(false);
    addChild(_desc);
    _layerScrollContainer = runtime::make<LayerScrollContainer>();
    _layerScrollContainer->setMx(-5);
    _layerScrollContainer->setY(header->y() + header->height() + 20 * u);
    _layerScrollContainer->scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
    _layerScrollContainer->setWidth(_width);
    _layerScrollContainer->setHeight(_height - _layerScrollContainer->y() - 20 * u);
    // With no offer at all the list stays empty.
    auto list = center()->vipData->getChonZhiList();
    if (!list.empty()) {
        auto row = ChongZhiPopElementRender::create<ChongZhiPopElementRender>(list.front(), atlas, _poolid);
        row->setY(0);
        _layerScrollContainer->addElement(row);
    }
    addChild(_layerScrollContainer);
    double decoBottom = _huaWen ? _huaWen->y() + _huaWen->height() : _height;
    _btnExit = createButton("text_close", "btn_upSkin1", "btn_upSkin1_down");
    _btnExit->setX(_width * 0.5 - _btnExit->width() - 40 * u);
    _btnExit->setY(decoBottom - _btnExit->height() - 40 * u);
    _btnPay = createButton("text_pay", "btn_upSkin2", "btn_upSkin2_down");
    _btnPay->setX(_width * 0.5 + 40 * u);
    _btnPay->setY(_btnExit->y());
    _btnExit->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &ChongZhiConfirmWindow::onTrigger));
    _btnPay->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &ChongZhiConfirmWindow::onTrigger));
}

void ChongZhiConfirmWindow::onTrigger(engine::events::Event& event)
{
    auto self = selfRef();
    if (_btnPay && event.currentTarget() == _btnPay.get())
        center()->openChongZhiWindow();
    closeWindow();
}

void ChongZhiConfirmWindow::dispose()
{
    parts::drop(_desc);
    parts::drop(_btnPay);
    parts::drop(_btnExit);
    if (_layerScrollContainer) {
        _layerScrollContainer->removeFromParent(true);
        _layerScrollContainer = nullptr;
    }
    VQPopupWindow::dispose();
}

}
