/*
 * Lists the level prizes in a scrolling column under a title and takes a row's button away once
 * its prize is gained. initUI first works out the gap from the page height, because kLayout reads
 * it while being built, and then fills the list with one row per entry from qiyuData. The rows are
 * also kept in _cells, where drawData finds them by level when a gain reply arrives.
 */
#include "lumo/ui/displays/qiyu/LevelPrizeCell.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/huodong/LevelPrizeGainRes.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/QiYuDataManager.h"
#include "lumo/ui/displays/qiyu/LevelPrizeElementRender.h"
#include "lumo/ui/fonts/FontSize.h"
#include "toolkit/core/PropertyProxy.h"

namespace lumo::ui::displays::qiyu {

using common::layerScrollController::LayerScrollContainer;
using namespace components::layout::vocabulary;
using game::dataCenter::ClientDataType;
using lumo::common::Constants;

namespace level_prize_units {

double prizeGap(const Ctx& c) { return c.owner<LevelPrizeCell>().gap(); }
// Serves as the list's top and also in its height. With a gap of 50, a title 100 high and c.u at
// 1, the list starts at 50 + 100 + 50 = 200; on a page of 887 it is 887 - 200 - 45 = 642 high.
double listY(const Ctx& c) { return c["title"].y() + c["title"].height() + prizeGap(c); }

}

using namespace level_prize_units;

const components::layout::Row<LevelPrizeCell> LevelPrizeCell::kLayout[] = {
    { .name = "title", .region = "title_bg", .x = wholeCentred, .y = prizeGap,
        .bind = to<&LevelPrizeCell::_titleBg> },
    { .name = "icon", .region = "title_icon", .x = alignLeft("title", 20),
        .y = alignTop("title") },
    { .name = "rule", .kind = Kind::Text, .text = RULE, .size = fonts::FontSize::LITTLE_SMALL, .color = 0x5C3822, .bold = true,
        .hAlign = "left", .vAlign = "top",
        .width = [](const Ctx& c) { return std::trunc(c["title"].width() - 90 * c.u - c["icon"].width()); },
        .height = wholePx(heightOf("title", -20)),
        .x = alignLeft("icon", components::layout::px(60)), .y = alignTop("title", 10) },
    // The prize rows fill the page below the title, down to 45 units above its foot.
    { .name = "list", .kind = Kind::Custom, .width = fill,
        .height = [](const Ctx& c) { return c.owner<LevelPrizeCell>().pageHeight() - listY(c) - 45 * c.u; }, .y = listY,
        .when = [](const Ctx& c) { return c.has("title"); }, .bind = to<&LevelPrizeCell::_layerScrollContainer>,
        .make = [](LevelPrizeCell&, const Ctx&) -> DisplayRef {
            auto list = runtime::make<LayerScrollContainer>();
            // The rows are stacked downwards, so sideways scrolling is switched off.
            list->scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
            return list;
        } },
};

LevelPrizeCell::LevelPrizeCell() : ActivityCell(ATLAS) {}

// Shares out what the page has beyond 587 scaled units in six parts: a page of 887 at scale 1
// gives 300 / 6 = 50. A page shorter than 587 units gives a negative gap.
double LevelPrizeCell::gapFor(double pageHeight, double u) { return (pageHeight - 587 * u) / 6; }

void LevelPrizeCell::initUI()
{
    // Must come before the build, since the title's and the list's positions are taken from it.
    _gap = gapFor(pageHeight(), Constants::uiScale());
    components::layout::build(*this, kLayout, { .atlas = getAtlas(ATLAS) });
    createBagList();
}

void LevelPrizeCell::createBagList()
{
    // The list row is built only when the title is there, so the handle can be empty.
    if (!_layerScrollContainer)
        return;
    auto atlas = getAtlas(ATLAS);
    auto& center = components::VQToolkitControl::center();
    if (center && center->qiyuData) {
        auto rows = center->qiyuData->getLevelPrizeList();
        for (size_t i = 0; i < rows.size(); ++i) {
            auto row = LevelPrizeElementRender::create<LevelPrizeElementRender>(rows[i], atlas);
            // Each row's top follows from its index: with rows 80 high and a gap of 50, they start
            // at 0, 130 and 260. This assumes rows of equal height, as only the row's own height
            // is used.
            row->setY(double(i) * (row->renderHeight() + _gap));
            _cells.push_back(row);
            _layerScrollContainer->addElement(row);
        }
    }
    if (!_cells.empty()) {
        // Done after the loop, when the rows are in the list, and skipped when there are none.
        _layerScrollContainer->flattenLayer(LevelPrizeElementRender::LAYER_ATLAS);
        _layerScrollContainer->unTouchableLayers({ LevelPrizeElementRender::LAYER_ATLAS, LevelPrizeElementRender::LAYER_BG });
    }
}

void LevelPrizeCell::drawData(const std::string& key, const runtime::Value& data)
{
    // Other keys can reach this method too; only the gain reply changes the rows.
    if (key != ClientDataType::LEVEL_GAIN_RES.name)
        return;
    auto res = data.as<net::data::huodong::LevelPrizeGainRes>();
    if (!res)
        return;
    for (auto& row : _cells) {
        // The search goes on after a match, so every row of that level loses its button. The rest
        // of the list stays as built.
        if (row->data()["level"].toInt32() == res->level)
            row->removeBtn();
    }
}

void LevelPrizeCell::releaseDisplay()
{
    // The list's rows go with the list, which the tree releases.
    _cells.clear();
}

}
