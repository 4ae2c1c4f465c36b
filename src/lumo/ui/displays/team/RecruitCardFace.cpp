/*
 * Draws the card of a recruited crew member into a host container in two stages. build places the
 * background and an empty body layer once and keeps the resulting table as _frame. draw then
 * clears the earlier member, turns the reply into a RoleData and runs the kMember rows, followed
 * by kFate once per fate. The rows are functions without captures, so what they need travels
 * through fields such as _res, _member and _fate, which hold meaningful values only while draw
 * runs. nameLoaded is called later, when the name texture has arrived.
 */
#include "lumo/ui/displays/team/RecruitCardFace.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/image/RIFaceBodyName.h"
#include "lumo/net/data/cashshop/RecruitRes.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/ui/components/LightGround.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/team/TeamRoleCellRender.h"
#include "lumo/ui/displays/team/TeamRoleView.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::team {

using components::VQIconLabel;
using components::layout::Row;
using fonts::FontSize;
using namespace components::layout::vocabulary;
using components::kOnLightGround;

namespace {

// Indexed by the same number as the values array in attrRow, so both must keep the order hp, atk,
// def, mp.
const char* const kFaceIcons[] = { "hp", "attack", "define", "mp" };

}

// Builds a fresh RoleData on each call, so the card never shares an attribute object with the
// reply. Writing through total_attr relies on a new RoleData already owning one.
runtime::Ref<net::data::player::RoleData> RecruitCardFace::memberOf(const net::data::cashshop::RecruitRes& res)
{
    auto member = runtime::make<net::data::player::RoleData>();
    member->role_id = res.item_id;
    member->skill_level = 1;
    // A role without attributes is not used at all: its level, cengci and exp are left behind too,
    // and the table supplies the four values. With no table record either, the member keeps what
    // RoleData starts with.
    if (res.role && res.role->total_attr) {
        member->level = res.role->level;
        member->cengci = res.role->cengci;
        member->exp = res.role->exp;
        *member->total_attr = *res.role->total_attr;
        return member;
    }
    auto base = ::lumo::common::dat::DatTool::getRoleObj(res.item_id);
    if (base.isObject()) {
        member->total_attr->hp = base["hp"].toInt32();
        member->total_attr->atk = base["atk"].toInt32();
        member->total_attr->def = base["def"].toInt32();
        member->total_attr->mp = base["mp"].toInt32();
    }
    return member;
}

// Nested in the class so that its rows can reach the private fields. Rows that read _res or
// _member may only be built from draw, which sets both first.
struct RecruitCardFace::Layout {
    static RecruitCardFace& face(const Ctx& c) { return c.owner<RecruitCardFace>(); }
    static engine::display::DisplayObject& bg(const Ctx& c) { return *face(c).bgImage; }
    // The strip the attributes and the name stand on; the card's top without it.
    static double stripY(const Ctx& c) { return c.has("attBg") ? c["attBg"].y() : bg(c).y(); }
    static bool soul(const Ctx& c) { return face(c)._res->is_soul != 0; }
    static runtime::Value faceRecord(const Ctx& c) { return ::lumo::common::dat::DatTool::getRoleObj(face(c)._res->item_id); }

    // The body goes into a layer of its own right above the background, beneath whatever the
    // host adds over the card.
    static constexpr Row<RecruitCardFace> kFrame[] = {
        { .name = "bg", .region = "qe_ui_team_bg", .x = [](const Ctx& c) { return face(c)._x(c); },
            .y = [](const Ctx& c) { return face(c)._y(c); }, .bind = to<&RecruitCardFace::bgImage> },
        { .name = "bodyLayer", .kind = Kind::Sprite, .bind = to<&RecruitCardFace::_bodyLayer> },
    };

    template <int I>
    static constexpr Row<RecruitCardFace> attrRow()
    {
        return { .kind = Kind::Custom, .x = [](const Ctx& c) { return bg(c).x() + 53 * c.u + 71 * c.u * I; },
            .y = [](const Ctx& c) { return stripY(c) + 150 * c.u; },
            .make = [](RecruitCardFace& f, const Ctx& c) -> DisplayRef {
                auto font = fonts::FontManager::labelFont();
                auto label = runtime::make<VQIconLabel>(60 * c.u, FontSize::getFontSizeFromPC(4), 0xfffffe, font ? font->name() : std::string());
                label->setIcon(kFaceIcons[I]);
                const auto& attr = *f._member->total_attr;
                const int32_t values[] = { attr.hp, attr.atk, attr.def, attr.mp };
                label->setText(std::to_string(values[I]));
                f.attrs[I] = label;
                return label;
            } };
    }

    static const Row<RecruitCardFace> kMember[];

    // One fate of the member's list, two a row.
    static constexpr Row<RecruitCardFace> kFate[] = {
        { .kind = Kind::Custom, .x = [](const Ctx& c) { return ((face(c)._fate % 2) * 130 + 70) * c.u; },
            .y = [](const Ctx& c) {
                // The pitch depends on the length of the whole list, so _fateList must be complete
                // before the first fate is built. Fate 3 lands in the right column at 130 + 70 =
                // 200 units and in the second row at 2 * step - 20.
                const double step = TeamRoleCellRender::fatePitch(int32_t(face(c)._fateList.length()));
                return ((face(c)._fate / 2 + 1) * step - 20) * c.u;
            },
            .make = [](RecruitCardFace& f, const Ctx& c) -> DisplayRef {
                auto label = runtime::make<VQIconLabel>(150 * c.u, FontSize::LITTLE_SMALL(), 0xfffffe);
                label->setIcon("icon_p", runtime::Value(std::static_pointer_cast<runtime::Object>(f._atlas)));
                const auto& entry = f._fateList[size_t(f._fate)];
                // An entry that is not an object still takes its place in the grid, with an empty
                // label.
                label->setText(entry.isObject() ? entry["name"].toString() : std::string());
                f.fates.emplace_back(label);
                return label;
            } },
    };
};

// The order matters: attBg comes before the attributes, the name and the soul note, which ask for
// it with c.has, and yuanSprite comes before the note it holds and the yuan icon aligned to it.
const Row<RecruitCardFace> RecruitCardFace::Layout::kMember[] = {
    { .name = "body", .kind = Kind::Custom, .x = centreX("bg"),
        .y = alignTop("bg"), .parent = "bodyLayer", .bind = to<&RecruitCardFace::body>,
        .make = [](RecruitCardFace& f, const Ctx&) -> DisplayRef {
            return runtime::make<TeamRoleView>(f._member, f._atlas, false, f._res->is_soul == 1, false);
        } },
    { .name = "attBg", .region = "qe_ui_team_attbg", .x = centreX("bg"),
        .y = alignBottom("bg", -24), .bind = to<&RecruitCardFace::attBg> },
    { .name = "yuanSprite", .kind = Kind::Custom, .x = alignLeft("bg", components::layout::px(-20)),
        .y = alignTop("bg", 55), .bind = to<&RecruitCardFace::yuanSprite>,
        .make = [](RecruitCardFace&, const Ctx&) -> DisplayRef {
            auto sprite = runtime::make<engine::display::Sprite>();
            // This area lies over the body, whose touches the host may listen for, so it must not
            // take them itself.
            sprite->setTouchable(false);
            return sprite;
        } },
    attrRow<0>(), attrRow<1>(), attrRow<2>(), attrRow<3>(),
    { .name = "name", .kind = Kind::Custom, .scale = 0.8, .x = centreX("bg"),
        .y = [](const Ctx& c) { return stripY(c) + 8 * c.u; },
        .when = [](const Ctx& c) {
            // Without a record or a face number the row is skipped and the name handle stays
            // empty, which nameLoaded checks for.
            auto record = faceRecord(c);
            return record.isObject() && !record["face"].isNullish();
        },
        .bind = to<&RecruitCardFace::name>, .make = [](RecruitCardFace& f, const Ctx& c) -> DisplayRef {
            return ::lumo::common::image::ResTextureImageBase::create<::lumo::common::image::RIFaceBodyName>(
                faceRecord(c)["face"].toInt32(), f._poolid);
        } },
    { .name = "soul", .kind = Kind::Custom, .y = r(25), .parent = "yuanSprite", .when = soul, .bind = to<&RecruitCardFace::soulTxt>,
        .make = [](RecruitCardFace& f, const Ctx& c) -> DisplayRef {
            // The note takes the size of the strip; without the strip it gets the card's width and
            // a height of 100.
            const bool strip = c.has("attBg");
            auto field = components::layout::text(strip ? c["attBg"].width() : bg(c).width(), strip ? c["attBg"].height() : 100,
                "已拥有此船员，自动转为灵魂\n获得灵魂数量：" + std::to_string(f._res->item_count), FontSize::LITTLE_SMALL(), kOnLightGround);
            field->setVAlign("top");
            return field;
        } },
    { .name = "yuan", .region = "icon_yuan", .x = alignLeft("yuanSprite", rw(5)),
        .y = centreY("bg", 15),
        .when = [](const Ctx& c) { return !soul(c); }, .bind = to<&RecruitCardFace::yuan> },
};

void RecruitCardFace::build(engine::display::DisplayObjectContainer& host, const runtime::Ref<engine::textures::TextureAtlas>& atlas,
    components::layout::Compute x, components::layout::Compute y)
{
    _atlas = atlas;
    // Stored before the build below, since the bg row calls both functions through its owner.
    _x = x;
    _y = y;
    _frame = components::layout::build(*this, Layout::kFrame, { .atlas = atlas, .root = &host });
}

// Returns null when build made no background or body layer; the earlier member has been cleared by
// then all the same.
runtime::Ref<TeamRoleView> RecruitCardFace::draw(engine::display::DisplayObjectContainer& host, const net::data::cashshop::RecruitRes& res,
    int32_t poolid)
{
    clear();
    if (!bgImage || !_bodyLayer)
        return nullptr;
    // Borrowed for the length of this call and reset at the end, so the caller's record need not
    // outlive draw.
    _res = &res;
    _member = memberOf(res);
    _poolid = poolid;
    // Passing _frame as the earlier table lets these rows refer to "bg", which another build call
    // made.
    components::layout::build(*this, Layout::kMember, { .atlas = _atlas, .root = &host, .earlier = &_frame });
    if (res.is_soul == 0 && yuanSprite) {
        // Fates belong to the case without souls only. A lookup that yields no array counts as an
        // empty list, and the loop then builds nothing.
        auto list = ::lumo::common::dat::DatTool::getDatObj("Combine", runtime::Value(res.item_id));
        _fateList = list.isArray() ? list : runtime::Value();
        const int32_t n = list.isArray() ? int32_t(list.length()) : 0;
        // The counter is a field because the kFate functions read it from the face to find their
        // entry and position.
        for (_fate = 0; _fate < n; ++_fate)
            components::layout::build(*this, Layout::kFate, { .root = yuanSprite.get() });
    }
    _res = nullptr;
    _member = nullptr;
    _fateList = runtime::Value();
    return body.ref();
}

void RecruitCardFace::nameLoaded()
{
    // The load can be reported when no name was drawn or the card has no background; there is
    // nothing to centre then.
    if (!name || !bgImage)
        return;
    name->flatten();
    // The name was first placed with the width it had before its texture arrived, so it is centred
    // again. A 120 wide name on a 300 wide card at x = 100 moves to 100 + 90 = 190.
    name->setX(bgImage->x() + (bgImage->width() - name->width()) / 2);
}

// A second result takes the place of the first: nothing of the earlier member stays (the
// souls note and the fates go with their area).
void RecruitCardFace::clear()
{
    components::layout::drop(body);
    components::layout::drop(attBg);
    components::layout::drop(yuanSprite);
    for (auto& attr : attrs)
        components::layout::drop(attr);
    components::layout::drop(name);
    // Only placed beside yuanSprite, not a child of it, so it has to be dropped separately.
    components::layout::drop(yuan);
    soulTxt = nullptr;
    fates.clear();
}

}
