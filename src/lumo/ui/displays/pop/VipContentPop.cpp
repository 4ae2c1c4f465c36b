#include "lumo/ui/displays/pop/VipContentPop.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/data/VipDataManager.h"
#include "lumo/ui/components/PopParts.h"
#include "lumo/ui/displays/pop/VipContentElementRender.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "toolkit/core/PropertyProxy.h"

namespace lumo::ui::displays::pop {

using common::layerScrollController::LayerScrollContainer;
using lumo::common::Constants;

VipContentPop::VipContentPop() : VQPopupWindow(true)
{
    _height = 800 * Constants::uiScale();
}

void VipContentPop::initialize()
{
    addAtlas("ui_vip");
    VQPopupWindow::initialize();
}

void VipContentPop::configUI()
{
    VQPopupWindow::configUI();
    double u = Constants::uiScale();
    auto atlas = getAtlas("ui_vip");
    _title = parts::image("title_text", atlas);
    _title->setScale(u);
    _title->setX((_width - _title->width()) * 0.5);
    _title->setY(20 * u);
    addChild(_title);
    _infoBg = parts::image("header_bg", atlas);
    _infoBg->setScale(u);
    _infoBg->setX((_width - _infoBg->width()) * 0.5);
    _infoBg->setY(95 * u);
    addChild(_infoBg);
    _desc = parts::text(parts::toInt(_width), parts::toInt(40 * u), "", fonts::FontSize::NORMAL(), 0x442E13, true);
    _desc->setY(_infoBg->y() + (_infoBg->height() - _desc->height()) * 0.5);
    auto& data = *game::handlers::GameHandle::getInstance()->data();
    int32_t vip = data.player ? data.player->vip : 0;
    double need = data.player ? data.player->vip_levelup_need : 0;
    runtime::Value rows = lumo::common::dat::DatTool::getDatObj("Vip", runtime::Value("vip"));
    bool hasNext = rows.isObject() && !rows[std::to_string(vip + 1)].isNullish();
    std::string status = "您是VIP" + std::to_string(vip) + " ";
    if (vip <= LAST_LEVEL_WITH_NEXT && hasNext)
        status += "再充值" + runtime::ecma::numberToString(need) + "元宝享受VIP" + std::to_string(vip + 1) + "特权";
    else
        status += "享受VIP" + std::to_string(vip) + "特权";
    _desc->setText(status);
    _desc->setTouchable(false);
    addChild(_desc);
    _layerScrollContainer = runtime::make<LayerScrollContainer>();
    _layerScrollContainer->setMy(150);
    _layerScrollContainer->scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
    _layerScrollContainer->setWidth(_width);
    _layerScrollContainer->setHeight(_height - _layerScrollContainer->y() - 70 * u);
    auto records = data.vipData->getVipContent();
    for (size_t i = 0; i < records.size(); ++i) {
        auto page = VipContentElementRender::create<VipContentElementRender>(records[i], atlas, static_cast<int32_t>(i));
        page->setY(i * (page->renderHeight() + lumo::common::VQUtil::numberDPITransPC(5)));
        _layerScrollContainer->addElement(page);
    }
    _layerScrollContainer->unTouchableAllLayer();
    _layerScrollContainer->flattenAllLayers();
    addChild(_layerScrollContainer);
}

void VipContentPop::dispose()
{
    if (_layerScrollContainer) {
        _layerScrollContainer->removeFromParent(true);
        _layerScrollContainer = nullptr;
    }
    parts::drop(_desc);
    parts::drop(_title);
    parts::drop(_infoBg);
    VQPopupWindow::dispose();
}

}
