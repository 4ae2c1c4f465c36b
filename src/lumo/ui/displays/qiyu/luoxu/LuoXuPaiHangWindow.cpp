/*
 * Fills a popup with a scrolling ranking list. The type given to the constructor picks both the
 * title and the source of the rows, and configUI() does the rest in one pass: title, layout, list
 * settings, then data. The rows leave here as plain records, which PaiHangListRender turns into
 * pictures and text.
 */
#include "lumo/ui/displays/qiyu/luoxu/LuoXuPaiHangWindow.h"

#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/qiyu/luoxu/LuoXuManager.h"
#include "lumo/ui/displays/qiyu/luoxu/PaiHangListRender.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::displays::qiyu::luoxu {

using namespace components::layout::vocabulary;

// The list covers the window's ornament less 30 units at either end.
const components::layout::Row<LuoXuPaiHangWindow> LuoXuPaiHangWindow::kLayout[] = {
    { .name = "list", .kind = Kind::List, .width = fillWidth(60),
        .height = heightOf(owner, -260), .x = 30,
        .y = 130, .bind = to<&LuoXuPaiHangWindow::_list> },
};

LuoXuPaiHangWindow::LuoXuPaiHangWindow(std::string type) : ActivityPopup(ATLAS, BackKey::Ignored), _type(std::move(type)) {}

void LuoXuPaiHangWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle(_type == SUMMARY ? "伤害排行" : "上次战况");
    components::layout::build(*this, kLayout);
    // Comes before the early returns below, so the loading display is hidden even when there is no
    // list or no boss data to show.
    common::Loading::hideLoading();
    if (!_list)
        return;
    _list->scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
    _list->scrollerProperties()->setProperty("verticalScrollPolicy", "on");
    _list->setItemRendererType(toolkit::controls::ItemRendererType::of<PaiHangListRender>());
    const auto& hub = game::handlers::GameHandle::getInstance();
    // The conditional yields a temporary whose life this reference extends to the end of the
    // method.
    const auto& boss = hub && hub->data() ? hub->data()->luoxuData : nullptr;
    if (!boss)
        return;
    // Every row, the summary's head included, draws from the window's atlas.
    auto rows = _type == SUMMARY ? boss->getWorldBossSummary() : boss->getPaiHangListData();
    const runtime::Value atlas(std::static_pointer_cast<runtime::Object>(getAtlas(ATLAS)));
    for (auto& row : rows)
        row.set("atlas", atlas);
    // Goes last: a row renderer takes "atlas" from its record as soon as it is given one, so the
    // records must already carry it.
    _list->setDataProvider(data::support::collectionOf(std::move(rows)));
}

}
