/*
 * Builds the rebate page from a layout table, then fills it from the latest query record: the
 * amount spent, the time line and one tier per node. setData lets through only the query and gain
 * keys and leaves their handling to TierClaimCell. updateView paints from the stored record, so it
 * can run again at any time and reuses the tiers it already has. releaseDisplay drops the handles
 * that updateView tests before use.
 */
#include "lumo/ui/displays/qiyu/ConsumeRebateCell.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/huodong/ConsumeHuodongItem.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/qiyu/TimeLine.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::qiyu {

using namespace components::layout::vocabulary;
using game::dataCenter::ClientDataType;
using lumo::common::Constants;
using net::data::huodong::ConsumeHuodongQueryRes;

namespace rebate_units {

// The last two strings are the two halves of one sentence, with room between them for the time
// left to collect rewards.
constexpr TimeLine REBATE_TIME { "活动剩余", "活动将在1分钟之内结束", "活动已结束", "活动已结束，请在", "内领取奖励~" };


}

using namespace rebate_units;

// Rows refer to earlier rows by name, so their order matters. The strip is stretched to the height
// of the time text: a text 40 high over a strip 20 high at scale 1 gives 40 / 20 * 1 = 2. The gold
// icon has no x here, because updateView sets it from the width of the text.
const components::layout::Row<ConsumeRebateCell> ConsumeRebateCell::kLayout[] = {
    { .name = "bg", .region = "bg",
        .scale = ActivityCell::coverPage,
        .x = centred, .y = centredOnPage(0, pageHeight) },
    { .name = "title", .region = "img_title", .x = centred, .y = 5 },
    // Made here for its place; the strip drawn beneath it comes later.
    { .name = "time", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0x663412, .vAlign = "top",
        .width = fill, .height = wholePx(40), .x = 0, .y = below("title", 10),
        .bind = to<&ConsumeRebateCell::_timeTf> },
    { .name = "bottom", .region = "bottomBg", .scale = ActivityCell::spanStage, .x = 0,
        .y = ActivityCell::liftedFromPageBottom<80>, .below = "time",
        .bind = to<&ConsumeRebateCell::_bottomSkin> },
    { .name = "count", .region = "countBg", .x = 0, .y = above("bottom"), .below = "time" },
    { .name = "strip", .region = "countBg_time", .scaleY = [](const Ctx& c) { return c["time"].height() / c.it().height() * c.it().scaleY(); },
        .x = centred, .y = below("title", 10), .below = "time" },
    { .name = "spent", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0x210801, .hAlign = "left", .vAlign = "center",
        .width = wholePx(400), .height = wholePx(heightOf("count")),
        .x = 40, .y = alignTop("count"), .bind = to<&ConsumeRebateCell::_consumeAmountTf> },
    { .name = "gold", .shared = &GameUI::atlas_icon, .region = "icon_gold",
        .y = centreY("count"), .bind = to<&ConsumeRebateCell::_goldIcon> },
};

ConsumeRebateCell::ConsumeRebateCell()
    : TierClaimCell(ATLAS, ClientDataType::CONSUME_REBATE_QUERY.name, ClientDataType::CONSUME_REBATE_GAIN.name)
{
}

std::string ConsumeRebateCell::timeText(int32_t remain) { return timeLineText(REBATE_TIME, remain); }

void ConsumeRebateCell::setData(const std::string& key, const runtime::Value& data)
{
    // Only its own two keys, and a query only as the record it reads.
    if (key == ClientDataType::CONSUME_REBATE_QUERY.name ? !data.as<ConsumeHuodongQueryRes>()
                                                         : key != ClientDataType::CONSUME_REBATE_GAIN.name)
        return;
    // Query data has been checked as a record by now; a gain result passes on its key alone.
    TierClaimCell::setData(key, data);
}

void ConsumeRebateCell::initUI() { components::layout::build(*this, kLayout, { .atlas = getAtlas(ATLAS) }); }

void ConsumeRebateCell::updateView()
{
    // Both the record and the built page are needed; the bottom plate stands for the page, as the
    // tiers hang from its y.
    if (!_data || !_bottomSkin)
        return;
    double u = Constants::uiScale();
    auto atlas = getAtlas(ATLAS);
    int32_t spent = _data->consume;
    // No tier once the activity is over.
    size_t count = _data->remain != 0 ? _data->nodes.size() : 0;
    const auto& nodes = _data->nodes;
    // A count of 0 makes layoutTiers release every tier made before. The amount is set again in
    // the fill step because a reused tier was constructed with an older one.
    GiftTier::layoutTiers<GiftsCell>(*this, _list, count, _bottomSkin->y() + 20 * u,
        [&](int32_t) { return runtime::make<GiftsCell>(atlas, spent); },
        [&](GiftsCell& tier, size_t i) {
            tier.setAmount(spent);
            tier.setData(nodes[i]);
        });
    if (_consumeAmountTf) {
        _consumeAmountTf->setText("活动期间累计消费：" + std::to_string(spent));
        // Measured after setText, since the icon follows the last digit: a text at x 40 and 200
        // wide, at scale 1, puts the icon at 40 + 200 + 10 = 250.
        if (_goldIcon)
            _goldIcon->setX(_consumeAmountTf->x() + _consumeAmountTf->textBounds().width + 10 * u);
    }
    if (_timeTf)
        _timeTf->setText(timeText(_data->remain));
}

void ConsumeRebateCell::releaseDisplay()
{
    // The base goes first, then the two handles this class declares; _bottomSkin and
    // _consumeAmountTf are inherited.
    TierClaimCell::releaseDisplay();
    _timeTf = nullptr;
    _goldIcon = nullptr;
}

}
