#include "lumo/ui/displays/pop/ChongZhiPopWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/data/VipDataManager.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/pop/ChongZhiPopElementRender.h"
#include "lumo/ui/components/PopParts.h"
#include "lumo/ui/displays/pop/VipContentPop.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "toolkit/core/PropertyProxy.h"

namespace lumo::ui::displays::pop {

using common::layerScrollController::LayerScrollContainer;
using lumo::common::Constants;

namespace {

using data::support::center;


}

ChongZhiPopWindow::ChongZhiPopWindow() : VQPopupWindow(true)
{
    _width = Constants::StageWidth();
    _poolid = bag().pool();
    _height = 800 * Constants::uiScale();
}

// Registered once it is shown: a window is only known by a reference once it exists.
void ChongZhiPopWindow::initialize()
{
    center()->vipData->chongzhiPop = std::static_pointer_cast<ChongZhiPopWindow>(selfRef());
    addAtlas("ui_chongzhi");
    VQPopupWindow::initialize();
}

void ChongZhiPopWindow::configUI()
{
    VQPopupWindow::configUI();
    double u = Constants::uiScale();
    auto atlas = getAtlas("ui_chongzhi");
    if (auto title = parts::image("chongzhi_title", atlas)) {
        title->setScale(u);
        title->setX((_width - title->width()) * 0.5);
        title->setY(20 * u);
        addChild(title);
    }
    auto header = parts::image("chongzhi_header_bg", atlas);
    header->setScale(u);
    header->setX((_width - header->width()) * 0.5);
    header->setY(95 * u);
    addChild(header);
    btn_vip = parts::button(atlas, "btn_vip", "btn_vip_down");
    btn_vip->setX(header->x() + header->width() - btn_vip->width() - 10 * u);
    btn_vip->setY(header->y() + 18 * u);
    btn_vip->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &ChongZhiPopWindow::onTrigger));
    addChild(btn_vip);
    auto& player = center()->player;
    int32_t vip = player ? player->vip : 0;
    double need = player ? player->vip_levelup_need : 0;
    std::string status = "充值额度越高，越实惠！\n您是VIP" + std::to_string(vip);
    if (vip < 13 && need != 0)
        status += "再充" + runtime::ecma::numberToString(need) + "元宝就VIP" + std::to_string(vip + 1) + "啦";
    _descTxt = parts::text(header->width() - btn_vip->width() - 12 * u, 160 * u, status, fonts::FontSize::getFontSizeFromPC(5),
        0x442E13);
    _descTxt->setVAlign("top");
    _descTxt->setHAlign("left");
    _descTxt->setX(header->x() + 10 * u);
    _descTxt->setY(header->y() + 18 * u);
    _descTxt->setTouchable(false);
    addChild(_descTxt);
    buildList();
}

void ChongZhiPopWindow::buildList()
{
    if (_layerScrollContainer) {
        _layerScrollContainer->removeFromParent(true);
        _layerScrollContainer = nullptr;
    }
    double u = Constants::uiScale();
    auto atlas = getAtlas("ui_chongzhi");
    _layerScrollContainer = runtime::make<LayerScrollContainer>();
    _layerScrollContainer->setMy(170);
    _layerScrollContainer->scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
    _layerScrollContainer->setWidth(_width);
    _layerScrollContainer->setHeight(_height - _layerScrollContainer->y() - 70 * u);
    double y = 0;
    for (auto& offer : center()->vipData->getChonZhiList()) {
        auto row = ChongZhiPopElementRender::create<ChongZhiPopElementRender>(offer, atlas, _poolid);
        row->setY(y);
        y += row->renderHeight() + 5 * u;
        _layerScrollContainer->addElement(row);
    }
    addChild(_layerScrollContainer);
}

void ChongZhiPopWindow::resetChongzhi()
{
    if (!uiBuilt())
        return;
    buildList();
    refreshData();
}

void ChongZhiPopWindow::refreshData()
{
    if (!_descTxt)
        return;
    auto& player = center()->player;
    int32_t vip = player ? player->vip : 0;
    double need = player ? player->vip_levelup_need : 0;
    _descTxt->setText("充值额度越高，越实惠！\n您是VIP" + std::to_string(vip) + "再充" + runtime::ecma::numberToString(need) + "元宝可享受VIP"
        + std::to_string(vip + 1) + "特权");
}

void ChongZhiPopWindow::onTrigger(engine::events::Event& event)
{
    if (btn_vip && event.currentTarget() == btn_vip.get())
        common::VQPopUpManager::addPopUp(runtime::make<VipContentPop>(), true);
}

void ChongZhiPopWindow::dispose()
{
    parts::drop(btn_vip);
    parts::drop(_descTxt);
    if (_layerScrollContainer) {
        _layerScrollContainer->removeFromParent(true);
        _layerScrollContainer = nullptr;
    }
    auto& hub = game::handlers::GameHandle::getInstance();
    if (hub && hub->data() && hub->data()->vipData && hub->data()->vipData->chongzhiPop.get() == this)
        hub->data()->vipData->chongzhiPop = nullptr;
    VQPopupWindow::dispose();
}

}
