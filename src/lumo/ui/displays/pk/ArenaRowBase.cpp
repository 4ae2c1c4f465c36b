/*
 * Builds and runs one row of an arena ranking list from declarative layout tables. setData stores
 * the row value, empties the old content, reads the type, and builds either the own row from kMe
 * or a player row from kOther. The derived class then adds its text lines in buildDetails, and the
 * finished row is flattened. Taps come back through two paths: the button's trigger is routed by
 * row type, and a touch on the invisible area of a real player opens the invitation. The static
 * fightGate holds the checks that run before a fight. Nothing can be drawn until the shared atlas
 * is set.
 */
#include "lumo/ui/displays/pk/ArenaRowBase.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Assets.h"
#include "lumo/common/Constants.h"
#include "lumo/common/image/RIFaceIcon.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/ArenaProcessor.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQCell.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/pk/UseItemWindow.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Strings.h"
#include "toolkit/controls/List.h"

namespace lumo::ui::components::listRender {

using layout::Ctx;
using namespace layout::vocabulary;
using layout::Kind;
using layout::r;
using layout::rw;
using layout::to;
using lumo::common::Constants;
using fonts::FontSize;
using runtime::Value;
using DisplayRef = runtime::Ref<engine::display::DisplayObject>;

namespace arena_row {

constexpr int32_t ROLE_HEAD_BASE = 10000000;
constexpr int32_t FACE_SPAN = 1000000;
constexpr int32_t ZONE_SPAN = 1000;
constexpr int32_t ARENA_JUMP_ROUND = 1;

ArenaRowBase& rowOf(const Ctx& c) { return c.owner<ArenaRowBase>(); }
// A row whose "faces" is missing or not an array counts as having none. The count has no upper
// limit here; kOther has just three face entries, so a fourth face gets no cell.
int32_t facesOf(const Value& row)
{
    const Value& faces = row["faces"];
    return faces.isArray() ? static_cast<int32_t>(faces.asArray().size()) : 0;
}

}

using namespace arena_row;

// The result points into a static table, so it stays valid for the whole run and must not be
// freed. A type without an entry, such as "lower", gives nullptr, which makeButton turns into no
// button.
const ArenaRowBase::Skin* ArenaRowBase::skinOf(std::string_view type)
{
    static constexpr Skin kSkins[] = {
        { "beatback", "btn_pk", "btn_pk_down", "text_fanji_down", "text_fanji_up" },
        { "attack", "btn_pk", "btn_pk_down", "text_pk_up", "text_pk_down" },
        { "show", "btn_zhenrong", "btn_zhenrong_down", "text_zhenrong_up", "text_zhenrong_down" },
        { "me", "btn_refresh", "btn_refresh1", "text_refresh_up", "text_refresh_down" },
    };
    for (const auto& skin : kSkins) {
        if (type == skin.type)
            return &skin;
    }
    return nullptr;
}

// The own row: the banner first, the background with its top at the banner's bottom, the
// refresh button right-aligned on it, the points and the points per ten minutes.
const ArenaRowBase::Row ArenaRowBase::kMe[] = {
    { .name = "banner", .region = "qe_ui_list_pk_me", .x = wholeCentred, .y = r(10) },
    { .name = "bg", .region = "qe_ui_list_pk_other", .x = wholeCentred,
        .y = below("banner"), .touchable = true,
        .bind = to<&ArenaRowBase::_bg> },
    { .name = "btn", .kind = Kind::Custom, .x = alignRight("bg"),
        .y = r(35), .bind = to<&ArenaRowBase::_btn>, .make = makeButton },
    { .name = "score", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .hAlign = "left",
        .width = widthOf("bg"), .height = 50, .x = rw(202), .y = r(65) },
    { .name = "expLine", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .hAlign = "left",
        .width = widthOf("bg"), .height = 40, .x = rw(190),
        .y = below("banner", -60) },
};

// A player row: the background at the row's bottom, the invisible touch area of a real
// player under it, the button of its type and up to three faces.
const ArenaRowBase::Row ArenaRowBase::kOther[] = {
    { .name = "bg", .region = "qe_ui_list_pk_other", .x = wholeCentred,
        .y = fromBottom(0, layout::owner), .bind = to<&ArenaRowBase::_bg> },
    { .name = "hot", .kind = Kind::Custom, .width = widthOf("bg"),
        .height = heightOf(layout::owner), .x = 0, .y = 0, .below = "bg",
        .when = [](const Ctx& c) { return rowOf(c).data()["serverid"].toInt32() != 0; },
        .touch = &ArenaRowBase::touchEventHandle, .bind = to<&ArenaRowBase::_hotBg>,
        .make = [](ArenaRowBase&, const Ctx&) -> DisplayRef {
            // Alpha 0 hides the picture, while touchable lets it be the target of the touch that
            // onTouch compares with _hotBg.
            auto hot = runtime::make<engine::display::Image>(lumo::common::Assets::BlackTexture());
            hot->setAlpha(0);
            hot->setTouchable(true);
            return hot;
        } },
    { .name = "btn", .kind = Kind::Custom,
        .x = [](const Ctx& c) { return c["bg"].x() + c["bg"].width() - c.it().width() + rowOf(c).buttonNudge(); }, .y = r(30), .when = [](const Ctx& c) { return rowOf(c).hasButton(); }, .bind = to<&ArenaRowBase::_btn>,
        .make = makeButton },
    { .name = "face0", .kind = Kind::Custom, .scale = layout::px(2.0 / 3), .x = rw(175), .y = r(45), .when = hasFace<0>,
        .make = makeFace<0> },
    { .name = "face1", .kind = Kind::Custom, .scale = layout::px(2.0 / 3), .x = rw(175 + 83), .y = r(45), .when = hasFace<1>,
        .make = makeFace<1> },
    { .name = "face2", .kind = Kind::Custom, .scale = layout::px(2.0 / 3), .x = rw(175 + 2 * 83), .y = r(45),
        .when = hasFace<2>, .make = makeFace<2> },
};

ArenaRowBase::ArenaRowBase() : VQListRender(true) {}

template <int I>
bool ArenaRowBase::hasFace(const Ctx& c)
{
    return facesOf(rowOf(c).data()) > I;
}

template <int I>
DisplayRef ArenaRowBase::makeFace(ArenaRowBase& row, const Ctx&)
{
    const Value& data = row.data();
    auto cell = faceCell(data["faces"][I].toNumber(), data["serverid"].toInt32(), data["poolid"].toInt32());
    if (cell) {
        // onTouch accepts only the hot area as target, so a face that took touches itself would
        // swallow the tap.
        cell->setTouchable(false);
        // Kept apart from the layout's pieces so that flatten can reach each face cell later.
        row._cells.push_back(cell);
    }
    return cell;
}

// Reads _type and the atlas, so setData must have set the first and checked the second before the
// layout is built.
DisplayRef ArenaRowBase::makeButton(ArenaRowBase& row, const Ctx&)
{
    const Skin* skin = skinOf(row._type);
    if (!skin)
        return nullptr;
    auto btn = layout::button(atlas, skin->up, skin->down, skin->icon, skin->downIcon);
    if (btn)
        btn->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(&row, &ArenaRowBase::onTrigger));
    return btn;
}

// Server 0 takes the face number as it is for the picture icon; other servers reduce it to a role
// id for a head cell. Both forms load through the caller's texture pool.
DisplayRef ArenaRowBase::faceCell(double face, int32_t serverid, int32_t poolid)
{
    if (serverid == 0) {
        Value cellData = Value::newObject();
        // The frame is optional: when the atlas gives no image, the cell is built with the icon
        // alone.
        if (auto frame = layout::image(GameUI::atlas_icon, "chengBian"))
            cellData.set("bg", Value(frame));
        cellData.set("icon",
            Value(lumo::common::image::ResTextureImageBase::create<lumo::common::image::RIFaceIcon>(runtime::ecma::toInt32(face), poolid)));
        auto cell = runtime::make<VQCell>();
        cell->setData(cellData);
        return cell;
    }
    // The remainder is taken on the double, before the conversion, so a face number beyond the
    // 32-bit range isn't wrapped first. For example, 12030042 leaves 30042 and becomes role
    // 10030042.
    int32_t role = runtime::ecma::toInt32(std::fmod(face, FACE_SPAN)) + ROLE_HEAD_BASE;
    return runtime::make<RoleHeadCell>(role, poolid, false);
}

// Server 12003 gives zone 3 and the prefix "[3区]"; server 5000 gives zone 0 and the bare name.
std::string ArenaRowBase::zoneName(int32_t serverid, std::string_view name, int32_t limit)
{
    int32_t zone = serverid % ZONE_SPAN;
    std::string text = zone != 0 ? "[" + std::to_string(zone) + "区]" + std::string(name) : std::string(name);
    // The cut comes after the prefix is added, so the prefix uses up part of the limit: with
    // "[3区]" and a limit of 6, two units remain for the name.
    return runtime::str::substr(text, 0, limit);
}

// The checks run in order and the first that fails ends the call, so fight runs at most once, and
// before this returns. It must hold a callable, since calling an empty std::function throws.
void ArenaRowBase::fightGate(int32_t storedChallenge, bool panelStored, const std::function<void()>& fight)
{
    // Without a stored panel the count says nothing, so a 0 is then ignored and the energy check
    // decides.
    if (panelStored && storedChallenge == 0) {
        displays::pk::UseItemWindow::showWindow();
        return;
    }
    const auto& center = VQToolkitControl::center();
    // A missing data center or player is treated like no energy.
    if (!center || !center->player || center->player->yuanqi <= 0) {
        data::support::send([](net::client::VQClient& client) { client.modArena()->requestQueryBuyYiZhi(); });
        common::Loading::showLoading(10, "");
        return;
    }
    common::Loading::showLoading(10, "");
    // Both arenas let the fight be skipped after about ten seconds.
    if (center->warData)
        center->warData->jumpRound = ARENA_JUMP_ROUND;
    fight();
}

bool ArenaRowBase::isMe() const { return _type == "me"; }

// Depends on _type, so a row that has had no data yet reports the player row's height. At a scale
// of 2 the own row is 390 high and the others 300.
double ArenaRowBase::height() { return (isMe() ? ME_HEIGHT : ROW_HEIGHT) * Constants::uiScale(); }

void ArenaRowBase::setData(const Value& value)
{
    // A null value leaves the present content standing, and the value already shown causes no
    // rebuild.
    if (value.isNullish() || value.strictEquals(_data))
        return;
    _data = value;
    clear();
    if (!value.isObject() || !atlas)
        return;
    // Must be set before the build, because hasButton, makeButton and isMe all read it.
    _type = data::support::textOf(value["type"]);
    if (isMe()) {
        // The own row always shows the player's current name.
        const auto& center = VQToolkitControl::center();
        _data.set("name", center && center->player ? Value(center->player->name.value_or("")) : Value(""));
        _built = layout::build(*this, kMe, { .atlas = atlas });
        // setText searches _built, so both lines can be filled only after the table is built.
        setText("score", "当前积分：" + data::support::textOf(value["score"]));
        setText("expLine", "保持此排名每10分钟获得积分" + data::support::textOf(value["exp"]));
    } else {
        _built = layout::build(*this, kOther, { .atlas = atlas });
    }
    // Needs the base pieces in place, and must come before flatten so that its lines are part of
    // the flattened row.
    buildDetails(*_built);
    flatten();
}

// Writes to the named field in both layouts if both have one. A name that is absent or isn't a
// text field is passed over silently.
void ArenaRowBase::setText(std::string_view name, const std::string& text) const
{
    for (const auto* built : { &_built, &_details }) {
        if (!*built)
            continue;
        if (auto field = std::dynamic_pointer_cast<engine::text::TextField>((**built)[name]))
            field->setText(text);
    }
}

// The details are searched first, so a piece there hides a base piece of the same name. Returns
// nullptr before the first build and after clear.
DisplayRef ArenaRowBase::piece(std::string_view name) const
{
    if (_details) {
        if (auto found = (*_details)[name])
            return found;
    }
    return _built ? (*_built)[name] : nullptr;
}

// The face cells are flattened one by one after the row; those that aren't sprites are skipped.
void ArenaRowBase::flatten()
{
    VQListRender::flatten();
    for (const auto& cell : _cells) {
        if (auto sprite = std::dynamic_pointer_cast<engine::display::Sprite>(cell))
            sprite->flatten();
    }
}

// "beatback" and "attack" differ in skin but share one action. Any other type without a branch
// does nothing.
void ArenaRowBase::onTrigger()
{
    if (_type == "attack" || _type == "beatback")
        attack();
    else if (_type == "me")
        refresh();
    else if (_type == "show")
        showTeam();
}

void ArenaRowBase::refresh()
{
    common::Loading::showLoading(10, "");
    data::support::send([](net::client::VQClient& client) { client.modArena()->requestUpdateScore(); });
}

// The target is compared by identity, so touches on other pieces are ignored. Rows of server 0 get
// no hot area from the table and are refused here as well.
void ArenaRowBase::onTouch(engine::events::TouchEvent& event)
{
    if (!_hotBg || event.target() != _hotBg.get() || _data["serverid"].toInt32() == 0)
        return;
    invite();
    // A row outside a list has no owner, so the pointer is tested first.
    if (auto* list = owner())
        list->stopScrolling();
}

// Drops the row's references along with its children, so piece and setText can't reach the old
// build. _data and _type stay as they are.
void ArenaRowBase::clear()
{
    _cells.clear();
    _built.reset();
    _details.reset();
    removeChildren(0, -1, true);
}

void ArenaRowBase::dispose()
{
    clear();
    VQListRender::dispose();
}

}
