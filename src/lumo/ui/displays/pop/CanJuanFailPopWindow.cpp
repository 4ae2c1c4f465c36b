/*
 * Explains why a robbery brought no fragment and lets the player try again. The text is chosen
 * from the result passed in, while the target of a new attempt comes from canjuanRobberyTempObject
 * in the shared fragment data. Both ways out, closing and fighting again, pass through leave,
 * which clears that target and removes the window; only closing goes on to the next parked dialog.
 */
#include "lumo/ui/displays/pop/CanJuanFailPopWindow.h"

#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/ArenaProcessor.h"
#include "lumo/net/data/canjuan/CanjuanRobRes.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/data/CanJuanDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/fonts/FontSize.h"
#include "lumo/ui/displays/pop/DialogPlaces.h"

namespace lumo::ui::displays::pop {

using components::layout::Ctx;
using components::layout::Kind;
using components::layout::to;
using runtime::Value;

namespace {

CanJuanFailPopWindow& failWin(const Ctx& c) { return c.owner<CanJuanFailPopWindow>(); }

}

// The refight row stands before desc, whose height is measured from it: the text fills the space
// from the content top to 40 units above the buttons. With the button at 400, the content at 100
// and a unit of 1, that is 260.
const CanJuanFailPopWindow::Row CanJuanFailPopWindow::kLayout[] = {
    { .name = "refight", .kind = Kind::Button, .atlas = "ui_small_popup_window", .region = "btn_upSkin2", .down = "btn_upSkin2_down",
        .icon = "text_refight", .x = places::rightOfMiddle<places::frameWidth<CanJuanFailPopWindow>>, .y = places::buttonsTop<CanJuanFailPopWindow>,
        .tap = &CanJuanFailPopWindow::onReFight, .bind = to<&CanJuanFailPopWindow::_btnReFight> },
    { .name = "exit", .kind = Kind::Button, .atlas = "ui_small_popup_window", .region = "btn_upSkin1", .down = "btn_upSkin1_down",
        .icon = "text_close", .x = places::leftOfMiddle<places::frameWidth<CanJuanFailPopWindow>>, .y = places::buttonsTop<CanJuanFailPopWindow>,
        .tap = &CanJuanFailPopWindow::onExit, .bind = to<&CanJuanFailPopWindow::_btnExit> },
    { .name = "desc", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0x000000, .bold = true, .hAlign = "left",
        .vAlign = "top", .width = places::messageWidth<CanJuanFailPopWindow>,
        .height = [](const Ctx& c) { return c["refight"].y() - failWin(c).contentY() - 40 * c.u; }, .x = 40,
        .y = places::messageTop<CanJuanFailPopWindow>, .bind = to<&CanJuanFailPopWindow::_desc> },
};

CanJuanFailPopWindow::CanJuanFailPopWindow(Value res) : SmallPopupWindow(true), _res(std::move(res)) {}

std::string CanJuanFailPopWindow::description(const Value& res)
{
    // Null when the value holds no robbery result, which gives an empty text.
    auto record = res.as<net::data::canjuan::CanjuanRobRes>();
    if (!record)
        return {};
    // A win with fragment id 0 means the opponent fled; a loss gives the other text whatever the
    // id. A win with id 7 matches neither and stays empty.
    if (record->win == 1 && record->canjuan_id == 0)
        return FLED;
    if (record->win == 0)
        return LOST;
    return {};
}

void CanJuanFailPopWindow::initialize()
{
    addAtlas("ui_small_popup_window");
    addAtlas("ui_icon_canjuan_2");
    SmallPopupWindow::initialize();
}

void CanJuanFailPopWindow::configUI()
{
    setTitle(TITLE);
    components::layout::build(*this, kLayout);
    if (_desc)
        _desc->setText(description(_res));
    // The stored result is used up once shown; `_res` still holds it for this window.
    if (const auto& center = data::support::center(); center && center->canjuanData)
        center->canjuanData->canjuanResult = Value();
    // Kept last, after the rows and the text are in place.
    flatten();
}

void CanJuanFailPopWindow::onExit() { closeWindow(); }

void CanJuanFailPopWindow::onReFight()
{
    const auto& center = data::support::center();
    const auto& fragments = center ? center->canjuanData : nullptr;
    if (!fragments)
        return;
    // Taken as a local value, and the ids are read from it before leave, which sets the stored
    // target to null.
    const Value target = fragments->canjuanRobberyTempObject;
    const auto id = [&](const char* key) { return static_cast<int32_t>(data::support::tableNumber(target, key)); };
    const int32_t serverId = id("serverId"), playerId = id("playerId"), canjuanId = id("canjuanId");
    // With no player or no energy left, only the purchase query is sent. The window and the
    // remembered target stay, so the button can be pressed again after buying.
    if (!center->player || center->player->yuanqi <= 0) {
        data::support::send([](net::client::VQClient& client) { client.modArena()->requestQueryBuyYiZhi(); });
        common::Loading::showLoading(10, "");
        return;
    }
    // removePopUp may drop the last reference to the window while this handler still runs.
    auto self = selfRef();
    // Must come before the request, so that clearing the old target cannot touch anything the new
    // robbery stores.
    leave();
    fragments->requestCanjuanRobbery(serverId, playerId, canjuanId);
}

void CanJuanFailPopWindow::leave()
{
    if (const auto& center = data::support::center(); center && center->canjuanData)
        center->canjuanData->canjuanRobberyTempObject = Value::null();
    lumo::ui::common::VQPopUpManager::removePopUp(this, true);
}

void CanJuanFailPopWindow::closeWindow()
{
    // This window comes off before the next parked dialog is shown, and no member is used after
    // that.
    leave();
    lumo::ui::common::VQPopUpManager::popDelay();
}

}
