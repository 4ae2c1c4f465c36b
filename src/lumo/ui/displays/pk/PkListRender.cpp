/*
 * Adds name, level, rank and points to an arena row and carries out its fight, line-up and message
 * actions. The shared row base builds the background first; buildDetails then lays the kDetails
 * table over it, and those entries take their places from the background and from one another.
 * Each text is read from the row's _data record when its field is made. The actions read the same
 * record, take the server and player ids from it and hand them to the arena request, the team
 * manager or a pop-up.
 */
#include "lumo/ui/displays/pk/PkListRender.h"

#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/ArenaProcessor.h"
#include "lumo/net/data/arena/ArenaPanel.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/LightGround.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/pk/FriendInviteView.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::components::listRender {

using game::dataCenter::ClientDataType;
using layout::Ctx;
using namespace layout::vocabulary;
using layout::Kind;
using layout::r;
using fonts::FontSize;
using runtime::Value;
using DisplayRef = runtime::Ref<engine::display::DisplayObject>;

namespace pk_row {

// The layout callbacks are plain functions without a captured row, so they reach the row being
// built through the context's owner.
PkListRender& pkRowOf(const Ctx& c) { return c.owner<PkListRender>(); }

// Without a loaded bitmap font the text falls back to Verdana, so a field can be made either way.
std::string fontOf(const runtime::Ref<engine::text::BitmapFont>& font) { return font ? font->name() : std::string("Verdana"); }

}

using namespace pk_row;

// Name and level on the own row sit at fixed heights; on a player row the name starts at
// the background's left edge and the level keeps to its line. Rank and points follow below.
const PkListRender::DetailRow PkListRender::kDetails[] = {
    { .name = "name", .kind = Kind::Custom,
        .x = [](const Ctx& c) { return c["bg"].x() + (pkRowOf(c).isMe() ? 40 * c.u : 0); },
        .y = [](const Ctx& c) { return pkRowOf(c).isMe() ? 30 * c.r : c["bg"].y() + 10 * c.u; },
        .make = [](PkListRender& row, const Ctx& c) -> DisplayRef {
            // The level and rank entries take their position from this field and the points entry
            // takes its own from rank, so renaming or moving "name" shifts the whole block.
            auto field = layout::text(200 * c.u, 40 * c.u, data::support::textOf(row.data()["name"]), FontSize::NORMAL(),
                row.isMe() ? 0x000000 : kOnLightGround);
            field->setHAlign("left");
            field->setVAlign("top");
            // The texts take no touches of their own, so they do not get in the way of a tap meant
            // for the row.
            field->setTouchable(false);
            return field;
        } },
    { .name = "level", .kind = Kind::Custom,
        .x = wholeHalf(fillWidth(60)),
        .y = [](const Ctx& c) { return pkRowOf(c).isMe() ? 35 * c.r : c["name"].y(); },
        .make = [](PkListRender& row, const Ctx& c) -> DisplayRef {
            auto label = runtime::make<VQIconLabel>(100 * c.u, FontSize::NORMAL(), 0, pk_row::fontOf(fonts::FontManager::labelFont()));
            label->setIcon("level", Value("ICON"));
            label->setText(data::support::textOf(row.data()["level"]));
            label->setTouchable(false);
            return label;
        } },
    { .name = "rank", .kind = Kind::Custom, .x = alignLeft("name"),
        .y = alignTop("name", 40),
        .make = [](PkListRender& row, const Ctx& c) -> DisplayRef {
            // The own row's rank stands on its dark banner; the others' on the light strip.
            auto field = layout::text(200 * c.u, row.height(), data::support::textOf(row.data()["rank"]), FontSize::H2(),
                row.isMe() ? 0xFFFFFF : kOnLightGround, true, pk_row::fontOf(fonts::FontManager::commonFont()));
            field->setHAlign("left");
            field->setVAlign("top");
            field->setTouchable(false);
            return field;
        } },
    { .name = "exp", .kind = Kind::Custom, .x = alignLeft("rank"),
        .y = alignTop("rank", 40),
        .make = [](PkListRender& row, const Ctx& c) -> DisplayRef {
            // The sign is put before whatever text the record gives, so 120 is shown as "+120".
            // Its offset of 40 counts from rank, which is itself offset 40 from name, so the
            // points stand 80 from the name.
            auto field = layout::text(200 * c.u, 40 * c.u, "+" + data::support::textOf(row.data()["exp"]), FontSize::NORMAL(), 0, false,
                pk_row::fontOf(fonts::FontManager::commonFont()));
            field->setHAlign("left");
            field->setVAlign("top");
            field->setTouchable(false);
            return field;
        } },
};

void PkListRender::buildDetails(const layout::Built& base)
{
    // Passing the base result as the earlier elements is what lets kDetails look up "bg", which is
    // not in its own table. The base has to be built before this call.
    _details = layout::build(*this, kDetails, { .atlas = atlas, .earlier = &base });
}

void PkListRender::attack()
{
    const auto& data = center();
    if (!data)
        return;
    // The fight's result names its opponent by this.
    data->curSelectPlayerNamePk = data::support::textOf(_data["name"]);
    // A missing panel record gives a count of 0 together with false, so the gate can tell "not
    // loaded" from "no challenges left".
    auto panel = stored(ClientDataType::ARENA_PANEL_DATA);
    int32_t serverid = _data["serverid"].toInt32();
    int32_t playerid = _data["playerid"].toInt32();
    // The ids are copied into the callback, so the request goes to the opponent chosen at the tap
    // even if the row's record has changed by the time the gate runs it.
    fightGate(panel ? panel->challenge : 0, panel != nullptr, [serverid, playerid] {
        data::support::send([&](net::client::VQClient& client) { client.modArena()->requestFight(serverid, playerid); });
    });
}

void PkListRender::showTeam()
{
    // A server id of 0 has no line-up to ask for: the player gets the notice and no request is
    // sent. With no hub the tap ends silently.
    if (_data["serverid"].toInt32() == 0) {
        if (const auto& hub = VQToolkitControl::hub())
            hub->addSystemNotice(NO_TEAM);
        return;
    }
    if (const auto& data = center(); data && data->teamData)
        data->teamData->requestShowTeam(_data["serverid"].toInt32(), _data["playerid"].toInt32());
}

void PkListRender::invite()
{
    common::VQPopUpManager::addPopUp(runtime::make<displays::pk::FriendInviteView>(_data, true), true);
}

}
