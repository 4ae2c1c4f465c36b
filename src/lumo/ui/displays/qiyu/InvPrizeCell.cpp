/*
 * Draws the invitation page and fills it from an InvPrizeQueryRes. initUI builds the fixed pieces
 * and asks for the data when none is held. updateView lays out a GiftsCell2 for each node and
 * writes the player's code into the text line; it takes its position from the bottom picture, so
 * kLayout has to be built first.
 */
#include "lumo/ui/displays/qiyu/InvPrizeCell.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/CzHuodongProcessor.h"
#include "lumo/net/data/huodong/InvPrizeItem.h"
#include "lumo/net/data/huodong/InvPrizeQueryRes.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/displays/qiyu/GiftsCell2.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::qiyu {

using namespace components::layout::vocabulary;
using game::dataCenter::ClientDataType;
using lumo::common::Constants;
using net::data::huodong::InvPrizeQueryRes;

// Rows look up others by name, so bottom comes before count, and count before code. The strip's
// scaleY brings it to 40 units in whole pixels whatever its picture's height: with c.u at 1.5 and
// a picture 30 high at scale 1, 60 / 30 gives 2.
const components::layout::Row<InvPrizeCell> InvPrizeCell::kLayout[] = {
    { .name = "title", .region = "img_title", .x = centred, .y = 5 },
    // As wide as the stage, its height in proportion.
    { .name = "bottom", .region = "bottomBg", .scale = ActivityCell::spanStage,
        .y = ActivityCell::liftedFromPageBottom<120>, .bind = to<&InvPrizeCell::_bottomSkin> },
    // Only measured: the code line takes its height and place.
    { .name = "count", .region = "countBg", .y = above("bottom"), .hidden = true },
    { .name = "strip", .region = "countBg_time", .scaleY = [](const Ctx& c) { return std::trunc(40 * c.u) / c.it().height() * c.it().scaleY(); },
        .x = centred, .y = above("bottom") },
    { .name = "code", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0x210801, .hAlign = "left",
        .width = wholePx(400), .height = wholePx(heightOf("count")),
        .x = 40, .y = alignTop("count"), .bind = to<&InvPrizeCell::_consumeAmountTf> },
};

InvPrizeCell::InvPrizeCell()
    : TierClaimCell(ATLAS, ClientDataType::INVITATION_CODE_QUERY.name, ClientDataType::INVITATION_CODE_GAIN.name)
{
}

void InvPrizeCell::initUI()
{
    components::layout::build(*this, kLayout, { .atlas = getAtlas(ATLAS) });
    if (_data) {
        if (!queryKept())
            updateView();
        return;
    }
    // Reached only while _data is empty; a reply already held returns above.
    data::support::send([](net::client::VQClient& client) { client.modCZHuoDong()->requestOpenInvPrize(); });
}

void InvPrizeCell::updateView()
{
    if (!_data || !_bottomSkin)
        return;
    auto atlas = getAtlas(ATLAS);
    const auto& nodes = _data->nodes;
    // The tiers start 30 scaled units below the top of the bottom picture. One lambda makes tier i
    // and the other hands it node i, so the index a tier later sends with its claim is its node's
    // place in the reply.
    GiftTier::layoutTiers<GiftsCell2>(*this, _list, nodes.size(), _bottomSkin->y() + 30 * Constants::uiScale(),
        [&](int32_t i) { return runtime::make<GiftsCell2>(atlas, i); },
        [&](GiftsCell2& tier, size_t i) { tier.setData(nodes[i]); });
    // Without an invid the line shows its prefix alone.
    if (_consumeAmountTf)
        _consumeAmountTf->setText("邀请码：" + _data->invid.value_or(""));
}

}
