/*
 * Fills one row of the cross-server arena list with its player's details and carries out the row's
 * actions. buildDetails lays out the kDetails table over the base parts, and the makers read their
 * texts from the row's data record. Positions chain from part to part, the level after the name
 * and each attribute after the one before, so a change in one width moves the rest of the line.
 * isMe() switches the own row to other positions, colors and name text. The actions read the same
 * record and end in a server request, a notice or a pop-up.
 */
#include "lumo/ui/displays/kuafu/KuaFuPkListRender.h"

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
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/pk/FriendInviteView.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::kuafu {

using namespace components::layout::vocabulary;
using fonts::FontSize;
using game::dataCenter::ClientDataType;
using runtime::Value;

namespace kuafu_row {

KuaFuPkListRender& kuafuRowOf(const Ctx& c) { return c.owner<KuaFuPkListRender>(); }
// Falls back to Verdana while the bitmap font is not there, so the text fields always get a font
// name.
std::string kuafuFont(const runtime::Ref<engine::text::BitmapFont>& font) { return font ? font->name() : std::string("Verdana"); }
// Guards the four attribute rows: without an array in the record they are left out, and attrLabel
// never indexes into something else.
bool hasAttrs(const Ctx& c) { return kuafuRowOf(c).data()["attrs"].isArray(); }

// The four encouragement levels, in the order of the record's `attrs`.
template <int I>
DisplayRef attrLabel(KuaFuPkListRender& row, const Ctx& c)
{
    // The template argument picks both the icon here and the entry of `attrs` below, so this order
    // must stay that of the record.
    static constexpr const char* kIcons[] = { "hp+", "attack+", "define+", "mp+" };
    auto size = I == 3 ? FontSize::NORMAL() : FontSize::LITTLE_SMALL();
    auto label = runtime::make<components::VQIconLabel>(100 * c.u, size, 0, kuafuFont(fonts::FontManager::labelFont()));
    label->setIcon(kIcons[I], Value("ICON"));
    label->setText(data::support::textOf(row.data()["attrs"][I]));
    label->setTouchable(false);
    return label;
}

template <int I>
double afterLabel(const Ctx& c)
{
    static constexpr const char* kBefore[] = { "level", "xue", "gong", "fang" };
    return c[kBefore[I]].x() + c[kBefore[I]].width() + 5 * c.u;
}

}

using namespace kuafu_row;

// The name stands first at 32 design units and then moves: 30 units into the background on
// the own row, to the background's left edge on others; the level keeps the first place.
const KuaFuPkListRender::DetailRow KuaFuPkListRender::kDetails[] = {
    { .name = "name", .kind = Kind::Custom,
        .x = [](const Ctx& c) { return c["bg"].x() + (kuafuRowOf(c).isMe() ? 30 * c.u : 0); },
        .y = [](const Ctx& c) { return kuafuRowOf(c).isMe() ? 40 * c.r : 0; },
        .make = [](KuaFuPkListRender& row, const Ctx& c) -> DisplayRef {
            const Value& data = row.data();
            // The own name is shown as it stands; another player's goes through zoneName together
            // with the server id and the length limit.
            std::string text = row.isMe() ? data::support::textOf(data["name"])
                                           : KuaFuPkListRender::zoneName(data["serverid"].toInt32(), data::support::textOf(data["name"]),
                                               KuaFuPkListRender::NAME_LIMIT);
            auto field = components::layout::text(200 * c.u, 40 * c.u, text, FontSize::NORMAL(), row.isMe() ? 0x000000 : 0x442E13);
            field->setHAlign("left");
            field->setVAlign("top");
            field->setTouchable(false);
            return field;
        } },
    { .name = "level", .kind = Kind::Custom,
        .x = [](const Ctx& c) {
            // On the own row the level stands 100 units right of the name's final place. On others
            // it is counted from 32 design units and not from the name's x: with both scales 1 and
            // a name field 200 wide, 32 + 200 + 10 = 242.
            return kuafuRowOf(c).isMe() ? c["name"].x() + 100 * c.u : 32 * c.rw + c["name"].width() + 10 * c.u;
        },
        .y = [](const Ctx& c) { return kuafuRowOf(c).isMe() ? 15 * c.r : c["name"].y(); },
        .make = [](KuaFuPkListRender& row, const Ctx& c) -> DisplayRef {
            auto label = runtime::make<components::VQIconLabel>(100 * c.u, FontSize::LITTLE_SMALL(), 0,
                kuafuFont(fonts::FontManager::labelFont()));
            label->setIcon("level", Value("ICON"));
            // This label is built with or without `attrs`, and "xue" takes its place from it, so
            // the name must stay "level".
            label->setText(data::support::textOf(row.data()["level"]));
            label->setTouchable(false);
            return label;
        } },
    { .name = "xue", .kind = Kind::Custom, .x = afterLabel<0>, .y = alignTop("level"), .when = hasAttrs,
        .make = attrLabel<0> },
    { .name = "gong", .kind = Kind::Custom, .x = afterLabel<1>, .y = alignTop("level"), .when = hasAttrs,
        .make = attrLabel<1> },
    { .name = "fang", .kind = Kind::Custom, .x = afterLabel<2>, .y = alignTop("level"), .when = hasAttrs,
        .make = attrLabel<2> },
    { .name = "cha", .kind = Kind::Custom, .x = afterLabel<3>, .y = alignTop("level"), .when = hasAttrs,
        .make = attrLabel<3> },
    { .name = "rank", .kind = Kind::Custom, .x = alignLeft("name"),
        .y = alignTop("name", 40),
        .make = [](KuaFuPkListRender& row, const Ctx& c) -> DisplayRef {
            // As on the ranked tab: the own row's rank stands on its dark banner, the others' on the light strip.
            auto field = components::layout::text(200 * c.u, row.height(), data::support::textOf(row.data()["rank"]), FontSize::H2(),
                row.isMe() ? 0xFFFFFF : components::kOnLightGround, true, kuafuFont(fonts::FontManager::commonFont()));
            // Aligned left and top like the name, since the field is as tall as the whole row and
            // is placed by its upper edge.
            field->setHAlign("left");
            field->setVAlign("top");
            field->setTouchable(false);
            return field;
        } },
    { .name = "exp", .kind = Kind::Custom, .x = alignLeft("name"),
        .y = alignTop("rank", 40),
        .make = [](KuaFuPkListRender& row, const Ctx& c) -> DisplayRef {
            // Name, rank and this line share one left edge and follow each other 40 units apart,
            // so moving the name moves all three.
            auto field = components::layout::text(200 * c.u, 40 * c.u, "+" + data::support::textOf(row.data()["exp"]), FontSize::NORMAL());
            field->setHAlign("left");
            field->setVAlign("top");
            field->setTouchable(false);
            return field;
        } },
};

bool KuaFuPkListRender::hasButton() const
{
    // These two cases rule a button out first, so an "attack" row with `open` at 0 has none,
    // whatever its other flag says.
    if (_type == "lower" || _data["open"].toInt32() == 0)
        return false;
    // An attack row also needs the record's own permission, compared as text; rows of the
    // remaining types need only `open`.
    if (_type == "attack")
        return data::support::textOf(_data["canTiaoZhan"]) == "1";
    return true;
}

// Shifts the button on other players' rows by 10 scaled units, 15 at a scale of 1.5, and not at
// all on the own row.
double KuaFuPkListRender::buttonNudge() const { return isMe() ? 0 : 10 * lumo::common::Constants::uiScale(); }

void KuaFuPkListRender::buildDetails(const components::layout::Built& base)
{
    // The base parts must be built before this and include "bg", because the name's x is read from
    // it and the others follow from the name.
    _details = components::layout::build(*this, kDetails, { .atlas = atlas, .earlier = &base });
}

void KuaFuPkListRender::attack()
{
    auto panel = stored(ClientDataType::KUAFU_PK_PLAYER);
    // Read before the gate and copied into its callback, so the fight goes to the rank shown at
    // the touch even if the row gets other data before the callback runs.
    int32_t rank = _data["rank"].toInt32();
    // Without a stored panel the gate gets 0 challenges and false, which lets it tell missing data
    // from challenges used up.
    fightGate(panel ? panel->challenge : 0, panel != nullptr, [rank] {
        data::support::send([&](net::client::VQClient& client) { client.modArena()->requestWorldFight(rank); });
    });
}

void KuaFuPkListRender::showTeam()
{
    // Server id 0 marks a row without a team to show: the player gets a notice and no request is
    // sent.
    if (_data["serverid"].toInt32() == 0) {
        if (const auto& hub = components::VQToolkitControl::hub())
            hub->addSystemNotice(NO_TEAM);
        return;
    }
    // Server and player id go out together, as the list holds players of several servers.
    int32_t serverid = _data["serverid"].toInt32();
    int32_t playerid = _data["playerid"].toInt32();
    data::support::send([&](net::client::VQClient& client) { client.modArena()->requestViewTeam(serverid, playerid); });
}

void KuaFuPkListRender::invite()
{
    // Sends nothing itself; the new view gets this row's record to work with and is handed to the
    // pop-up manager.
    common::VQPopUpManager::addPopUp(runtime::make<pk::FriendInviteView>(_data, false), true);
}

}
