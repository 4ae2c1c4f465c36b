/*
 * Shows the player's points and the list of prizes they can buy. When the view is built it draws
 * the stored score record or, if there is none, asks the server for it; each later record comes in
 * through setData, which rewrites the score text and builds the list anew. The rows are
 * PrizeElementRender objects stacked in a layered scroll container, and they share one image pool
 * whose callback flattens the layers. The refresh button only sends a request, and the answer
 * takes the same path through setData.
 */
#include "lumo/ui/displays/pk/PkPrizeListView.h"

#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/ArenaProcessor.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/PkDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/pk/PrizeElementRender.h"
#include "runtime/Listener.h"
#include "toolkit/core/PropertyProxy.h"

namespace lumo::ui::displays::pk {

using common::layerScrollController::LayerScrollContainer;
using namespace components::layout::vocabulary;
using components::layout::vocabulary::DisplayRef;
using game::dataCenter::ClientDataType;
using lumo::common::Constants;
using lumo::common::VQUtil;
using runtime::Value;

namespace prize_view {

// The layout table holds this function and not a number, so the size is worked out for the screen
// when the field is built.
int32_t scoreFontSize() { return VQUtil::getFontDPI(7); }

}

using namespace prize_view;

const PkPrizeListView::Row PkPrizeListView::kLayout[] = {
    { .name = "title", .region = "title", .x = wholeCentred, .y = r(-10) },
    { .name = "yuan", .region = "yuan", .x = alignLeft("title", -6), .y = r(-5) },
    { .name = "score", .kind = Kind::Text, .size = scoreFontSize, .color = 0xC91F09, .hAlign = "left", .vAlign = "top",
        .width = 400, .height = 110, .x = rightOf("yuan", -7),
        .y = r(10), .bind = to<&PkPrizeListView::_nowScore> },
    { .name = "refresh", .kind = Kind::Button, .region = "btn_refresh", .down = "btn_refresh1", .icon = "text_refresh_up",
        .downIcon = "text_refresh_down",
        .x = alignRight("title", -dp(80)),
        .y = centreY("title", dp(5)),
        .tap = &PkPrizeListView::touchEventHandle },
    { .name = "line", .region = "list_bg", .x = wholeCentred,
        .y = below("title"), .bind = to<&PkPrizeListView::_line> },
};

double PkPrizeListView::listTop(const Ctx& c)
{
    // The list starts at the lower edge of the header line, or at 0 if the line was not built.
    // With the line at 120 and 80 high this gives 200; if c.B is 1000 and both scales are 1, kList
    // then makes the list 1000 - 200 - 45 - 250 = 505 high.
    const auto& line = c.owner<PkPrizeListView>()._line;
    return line ? line->y() + line->height() : 0;
}

// The prize rows below the header line; sized before its rows come in.
const PkPrizeListView::Row PkPrizeListView::kList[] = {
    { .name = "prizes", .kind = Kind::Custom, .width = fill,
        .height = [](const Ctx& c) { return c.B - listTop(c) - 45 * c.u - 250 * c.r; }, .y = listTop,
        .bind = to<&PkPrizeListView::_layerScrollContainer>, .make = [](PkPrizeListView&, const Ctx&) -> DisplayRef {
            auto list = runtime::make<LayerScrollContainer>();
            // The prizes form a single column, so sideways scrolling is turned off.
            list->scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
            return list;
        } },
};

PkPrizeListView::PkPrizeListView()
{
    if (const auto& data = center())
        _handle = data->pkData;
    // Released with the view's bag when it goes.
    _poolid = bag().pool(runtime::listener(this, &PkPrizeListView::imgFlatten));
}

void PkPrizeListView::initialize()
{
    components::VQToolkitControl::initialize();
    addAtlas(ATLAS);
    loadAtlas();
    common::Loading::showLoading(10, "");
}

void PkPrizeListView::initUI()
{
    Value held = stored(ClientDataType::ARENA_SCORE);
    components::VQToolkitControl::initUI();
    components::layout::build(*this, kLayout, { .atlas = getAtlas(ATLAS) });
    // Runs for a missing record as well, which leaves the score field empty.
    writeScore(held);
    // A stored record is drawn at once through the same path as a fresh one; the server is asked
    // only when nothing is held.
    if (!held.isNullish())
        setData(ClientDataType::ARENA_SCORE.name, held);
    else if (_handle)
        _handle->requestOpenPrize();
}

std::string PkPrizeListView::scoreText(const Value& score, bool kuafu)
{
    if (score.isNullish())
        return "";
    // A score of 120 gives "竞技积分：120"; with the cross-server arena open and 30 points there, a
    // second line "跨服积分：30" follows.
    std::string text = "竞技积分：" + data::support::textOf(data::support::fieldOf(score, "score"));
    if (kuafu)
        text += "\n跨服积分：" + data::support::textOf(data::support::fieldOf(score, "kuafuScore"));
    return text;
}

void PkPrizeListView::writeScore(const Value& score)
{
    if (_nowScore)
        _nowScore->setText(scoreText(score, _handle && _handle->canOpenKuaFuPk()));
}

void PkPrizeListView::setData(const std::string&, const Value& data)
{
    // A score that was never delivered (a replay from the page cache) leaves what is shown.
    if (!data.isNullish()) {
        _data = data;
        // Before the view is on the stage and its score field exists, the record is only kept in
        // _data.
        if (inStage && _nowScore) {
            writeScore(data);
            createPrizeList();
        }
    }
    // Also reached with a missing record, so the waiting sign does not stay up after an empty
    // answer.
    common::Loading::hideLoading();
}

void PkPrizeListView::createPrizeList()
{
    // The list is not updated in place: the old container and row references go first, then kList
    // builds an empty container and binds it to the same handle.
    components::layout::drop(_layerScrollContainer);
    _rows.clear();
    components::layout::build(*this, kList);
    auto* container = _layerScrollContainer.get();
    if (!container)
        return;
    auto atlas = getAtlas(ATLAS);
    // Without the arena manager there are no prizes, and the container stays empty.
    const auto prizes = _handle ? _handle->getPrizeListData(_data) : runtime::ValueArray {};
    for (size_t i = 0; i < prizes.size(); ++i) {
        auto row = PrizeElementRender::create<PrizeElementRender>(prizes[i], atlas, _poolid);
        // Each row is placed by its index times row height plus gap: with a height of 100 and a
        // scaled gap of 5 the rows start at 0, 105 and 210.
        row->setY(i * (row->renderHeight() + VQUtil::numberDPITransPC(5)));
        container->addElement(row);
        // The row was made from the prize alone; this call sets its button by the player's points
        // and rank.
        row->setScore(_data);
        _rows.push_back(row);
    }
    // Touches are left to the layer that holds the row buttons, so backgrounds, icons and texts do
    // not take them.
    container->unTouchableAllLayerExcept({ "layerAtlas" });
}

void PkPrizeListView::touchEventHandle()
{
    data::support::send([](net::client::VQClient& client) { client.modArena()->requestUpdateScore(); });
    // The sign stays until the new score reaches setData.
    common::Loading::showLoading(10, "");
}

void PkPrizeListView::imgFlatten()
{
    // The pool can report while no list exists, for example before the first score has come in.
    if (_layerScrollContainer)
        _layerScrollContainer->flattenAllLayers();
}

void PkPrizeListView::dispose()
{
    // The row references are released before the container that shows the rows, and the base class
    // is disposed last.
    _rows.clear();
    components::layout::drop(_layerScrollContainer);
    components::layout::drop(_nowScore);
    _data = Value::null();
    components::VQToolkitControl::dispose();
}

}
