/*
 * Shows the player's VIP standing above a scrolling column with one page per level. configUI
 * builds the fixed rows first, then composes the status sentence from the player's data and the
 * "Vip" table, and last fills the scroll container that the rows created. Each page draws itself
 * from its record and shares this window's atlas.
 */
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
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/pop/VipContentElementRender.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "toolkit/core/PropertyProxy.h"

namespace lumo::ui::displays::pop {

using common::layerScrollController::LayerScrollContainer;
using lumo::common::Constants;

// Pages are stacked downwards, so sideways scrolling is switched off.
runtime::Ref<LayerScrollContainer> verticalList()
{
    auto list = runtime::make<LayerScrollContainer>();
    list->scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
    return list;
}

VipContentPop::VipContentPop() : VQPopupWindow(true)
{
    _height = 800 * Constants::uiScale();
}

void VipContentPop::initialize()
{
    // Both kLayout and the pages draw from this atlas, so it is added before the base initialize
    // leads to the build.
    addAtlas("ui_vip");
    VQPopupWindow::initialize();
}

namespace {

using namespace components::layout::vocabulary;
using components::layout::vocabulary::DisplayRef;


}

// The desc row centres itself on infoBg and so has to follow it. The pages row makes its container
// through a function, and configUI adds the content after the build.
const components::layout::Row<VipContentPop> VipContentPop::kLayout[] = {
    { .name = "title", .atlas = "ui_vip", .region = "title_text", .x = centredIn(owner), .y = 20, .bind = to<&VipContentPop::_title> },
    { .name = "infoBg", .atlas = "ui_vip", .region = "header_bg", .x = centredIn(owner), .y = 95,
        .bind = to<&VipContentPop::_infoBg> },
    { .name = "desc", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0x442E13, .bold = true,
        .width = widthOf(owner), .height = 40,
        .y = centreY("infoBg"),
        .bind = to<&VipContentPop::_desc> },
    // The grades' pages, down to 70 units above the window's foot; sized before its pages come in.
    { .name = "pages", .kind = Kind::Custom, .width = widthOf(owner),
        .height = heightOf(owner, -(r(150) + 70)), .y = r(150),
        .bind = to<&VipContentPop::_layerScrollContainer>, .make = [](VipContentPop&, const Ctx&) -> DisplayRef { return verticalList(); } },
};

void VipContentPop::configUI()
{
    VQPopupWindow::configUI();
    auto atlas = getAtlas("ui_vip");
    components::layout::build(*this, kLayout);
    auto& data = *game::handlers::GameHandle::getInstance()->data();
    // Without player data the window describes grade 0.
    int32_t vip = data.player ? data.player->vip : 0;
    double need = data.player ? data.player->vip_levelup_need : 0;
    runtime::Value rows = lumo::common::dat::DatTool::getDatObj("Vip", runtime::Value("vip"));
    // The table is keyed by grade, so a player of grade 2 has a next level only if there is a row
    // "3".
    bool hasNext = rows.isObject() && !rows[std::to_string(vip + 1)].isNullish();
    std::string status = "您是VIP" + std::to_string(vip) + " ";
    // Grade 2 with 300 still needed reads "您是VIP2 再充值300元宝享受VIP3特权". Past the last such level, or
    // without a next row, it reads "您是VIP2 享受VIP2特权".
    if (vip <= LAST_LEVEL_WITH_NEXT && hasNext)
        status += "再充值" + runtime::ecma::numberToString(need) + "元宝享受VIP" + std::to_string(vip + 1) + "特权";
    else
        status += "享受VIP" + std::to_string(vip) + "特权";
    if (_desc)
        _desc->setText(status);
    auto* pages = _layerScrollContainer.get();
    if (!pages)
        return;
    auto records = data.vipData->getVipContent();
    for (size_t i = 0; i < records.size(); ++i) {
        // The position in the list becomes the page's index, so the first record is shown as VIP1
        // and the records have to arrive in level order.
        auto page = VipContentElementRender::create<VipContentElementRender>(records[i], atlas, static_cast<int32_t>(i));
        // Page i starts i page heights and gaps down: the first at 0, the third at twice the
        // height plus gap. The height is read from the created page, which sets it while building.
        page->setY(i * (page->renderHeight() + lumo::common::VQUtil::numberDPITransPC(5)));
        pages->addElement(page);
    }
    // Touch and flattening are settled once the last page is in, so that they cover the layers of
    // all pages.
    pages->unTouchableAllLayer();
    pages->flattenAllLayers();
}

}
