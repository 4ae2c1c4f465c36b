/*
 * Shows the dice game's entry in the activity hub and leads to its board page. requestOpen() asks
 * the server for the state after a short delay, and the reply comes back through drawData(), which
 * writes the free dice into the label. A tap on the start button changes the page and then asks
 * for the board.
 */
#include "lumo/ui/displays/qiyu/tanbao/TanBaoCell.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/DieProcessor.h"
#include "lumo/net/data/huodong/DieOpenRes.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/VQUiType.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/displays/qiyu/tanbao/TanBaoManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/utils/Timing.h"

namespace lumo::ui::displays::qiyu::tanbao {

using namespace components::layout::vocabulary;
using game::dataCenter::ClientDataType;

// "free" takes its height and position from "die", so it stays behind it in the table. Its text is
// only the unit until drawData() writes a number before it.
const components::layout::Row<TanBaoCell> TanBaoCell::kLayout[] = {
    // Covers the stage, centred.
    { .name = "bg", .region = "tanbao_first_bg",
        .scale = ActivityCell::coverStage,
        .x = wholeCentred, .y = wholeCentred },
    { .name = "title", .region = "tanbao_title", .x = wholeCentred, .y = 50 },
    { .name = "start", .kind = Kind::Button, .region = "btn_tanbao_click", .down = "btn_tanbao_clicked",
        .x = wholeCentred,
        .y = fromBottom(160, pageHeight), .tap = &TanBaoCell::onTouchHandler },
    { .name = "die", .region = "shaizi", .x = 20, .y = fromBottom(100, pageHeight) },
    { .name = "free", .kind = Kind::Text, .text = "个", .size = fonts::FontSize::NORMAL, .color = 0x442E13, .hAlign = "left", .vAlign = "center",
        .width = 150, .height = heightOf("die"),
        .x = rightOf("die"), .y = alignTop("die"),
        .bind = to<&TanBaoCell::_shaiziTf> },
};

// The flag is unnamed and has no effect.
TanBaoCell::TanBaoCell(bool) : ActivityCell(ATLAS) {}

void TanBaoCell::initUI() { components::layout::build(*this, kLayout, { .atlas = getAtlas(ATLAS) }); }

// Replies under any other key leave the record null and the label as it was. Three free dice give
// "3个".
void TanBaoCell::drawData(const std::string& key, const runtime::Value& data)
{
    auto record = key == ClientDataType::TANBAO_OPEN.name ? data.as<net::data::huodong::DieOpenRes>() : nullptr;
    if (record && _shaiziTf)
        _shaiziTf->setText(freeText(record->free));
}

// The count rises at the call, not when the request goes out. Nothing cancels an earlier timer, so
// two calls in quick succession send two requests.
void TanBaoCell::requestOpen()
{
    ++_openRequests;
    runtime::utils::setTimeout(this, [] { data::support::send([](net::client::VQClient& client) { client.ModDie()->requestOpen(); }); },
        REQUEST_DELAY_MS);
}

void TanBaoCell::onTouchHandler()
{
    common::Loading::showLoading(10);
    auto& hub = game::handlers::GameHandle::getInstance();
    if (hub && hub->ui())
        hub->ui()->swapPage(data::VQUiType::TANBAO_PAGE);
    // The switch disposes the hub and this cell with it: the board query belongs to the
    // dice board's data, which lives as long as the game.
    auto center = hub ? hub->data() : nullptr;
    // The timer hangs on the board data and its lambda captures nothing, so it needs neither this
    // cell nor the hub when it fires. Without board data no query is sent, though the page has
    // already been switched.
    if (center && center->tanbaoData) {
        runtime::utils::setTimeout(center->tanbaoData.get(),
            [] { data::support::send([](net::client::VQClient& client) { client.ModDie()->requestQuery(); }); }, REQUEST_DELAY_MS);
    }
}

}
