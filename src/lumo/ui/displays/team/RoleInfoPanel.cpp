/*
 * Builds the pop-up that shows one role in detail and answers touches on it. The constructor
 * settles the role and its table record, initialize names the atlases, and configUI builds two row
 * tables in turn: kFrame makes the scroll area and kContent fills it. The factories in Layout read
 * the role, the record and the scroll area from the panel, so these must be set before the build.
 * The handles that the rows bind are then given their text by configUI and compared with the
 * touched object by touchEventHandle. The way to the transfer page runs through fields of the
 * shared role manager, written before the page is swapped.
 */
#include "lumo/ui/displays/team/RoleInfoPanel.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/image/ResTexturePool.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/net/data/player/SkillData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/SkillIcon.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/displays/skill/SkillInfoPanel.h"
#include "lumo/ui/displays/team/TeamRoleView.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "toolkit/controls/ScrollContainer.h"
#include "toolkit/core/PropertyProxy.h"

namespace lumo::ui::displays::team {

using components::SkillIcon;
using components::VQButton;
using components::VQIconLabel;
using namespace components::layout::vocabulary;
using components::layout::Row;
using fonts::FontSize;
using lumo::common::Constants;
using toolkit::controls::ScrollContainer;

namespace {

// Page ids for swapPage, except that kCrewPage is not opened from here: it is stored as the page
// the transfer was reached from.
constexpr const char* kRoleSelectPage = "0203";
constexpr const char* kTransferPage = "01010103";
constexpr const char* kCrewPage = "02";

// May hold null, so callers test it before they reach for the player, role or team data.
const runtime::Ref<game::dataCenter::DataCenter>& infoCenter() { return components::VQToolkitControl::center(); }

// The card's attribute row reaches below the picture frame's own foot, onto the window's dark
// ground where its black figures would not read: the frame grows to hold the whole card.
void holdCard(engine::display::DisplayObject* frame, engine::display::DisplayObject* body)
{
    // Either element may be missing from the built content; the frame then keeps its own height.
    if (!frame || !body)
        return;
    // The 10 units of margin keep the card's last row off the frame's edge. With scale 1, a body
    // at y 20 and 430 high gives a foot of 460; a frame at y 17 and 400 high ends at 417, so it is
    // stretched to 443. Its top stays where it is, so elements aligned to that top remain in
    // place.
    const double foot = body->y() + body->height() + 10 * Constants::uiScale();
    if (foot > frame->y() + frame->height())
        frame->setHeight(foot - frame->y());
}

}

// Factories, position helpers and row tables for the panel. Being nested, it can reach the panel's
// private handles. A row may refer by name to rows above it, so the order in kContent matters: the
// body needs the frame, and the buttons need both.
struct RoleInfoPanel::Layout {
    static RoleInfoPanel& panel(const Ctx& c) { return c.owner<RoleInfoPanel>(); }
    // P and F look their element up by name, so a row that uses them must stand after "textFrame"
    // or "frame".
    static engine::display::DisplayObject& P(const Ctx& c) { return c["textFrame"]; }
    static engine::display::DisplayObject& F(const Ctx& c) { return c["frame"]; }
    // The basis for placing the two buttons. Change takes a left margin and transform mirrors it:
    // with a width of 600, change at x 80 and a transform button 180 wide, transform lands at 340
    // and ends at 520, which leaves 80 on the right too.
    static double scrollWidth(const Ctx& c) { return panel(c)._scroll ? panel(c)._scroll->width() : 0; }

    // Takes its size from the window's _huaWen. The row puts the area 20 units in from the left
    // and 23 down, so taking 40 off the width leaves 20 on the right, and taking 50 off the height
    // leaves 27 at the foot. Change these numbers together with the row's offsets.
    static runtime::Ref<engine::display::DisplayObject> makeScroll(RoleInfoPanel& p, const Ctx& c)
    {
        auto scroll = runtime::make<ScrollContainer>();
        if (p._huaWen) {
            scroll->setHeight(p._huaWen->height() - 50 * c.u);
            scroll->setWidth(p._huaWen->width() - 40 * c.u);
        }
        // The content is laid out to the area's width and can outgrow its height, so it scrolls
        // vertically and not sideways.
        scroll->scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
        scroll->scrollerProperties()->setProperty("verticalScrollPolicy", "on");
        return scroll;
    }
    // The skill id comes from the role's table record, or is 0 when the table has none. The icon
    // uses the panel's own texture pool, which dispose releases. The training mark also needs a
    // biguan_level above 0.
    static runtime::Ref<engine::display::DisplayObject> makeSkill(RoleInfoPanel& p, const Ctx&)
    {
        auto icon = runtime::make<SkillIcon>(p._rec.isNullish() ? 0 : p._rec["skill_id"].toInt32(), p._poolid, 1);
        auto* roles = infoCenter() ? infoCenter()->roleData.get() : nullptr;
        // The training mark belongs to the talent skill only.
        if (roles && roles->getTianFuSkillIdByRoleid(p._role->role_id) == icon->skillId() && p._role->biguan_level > 0)
            icon->setXiuLian(p._role->biguan_level, icon->skillAptitude());
        return icon;
    }
    // Made just for roles that pass the valued test, which the title above it shares.
    static runtime::Ref<engine::display::DisplayObject> makeValue(RoleInfoPanel& p, const Ctx&)
    {
        auto label = runtime::make<VQIconLabel>(100, FontSize::NORMAL(), 0x442E13, "Verdana");
        label->setIcon("gold");
        label->setText(std::to_string(p._role->shenjia));
        return label;
    }
    static runtime::Ref<engine::display::DisplayObject> makeBody(RoleInfoPanel& p, const Ctx&)
    {
        auto view = runtime::make<TeamRoleView>(p._role, p._atlasOut, true, false, false);
        view->setScale(0.8);
        return view;
    }
    // The picture and the touch handler rest on the same test: an own role that stands in a
    // line-up gets the change picture, any other case the close picture. Keep the two in step, or
    // the button will do something other than it shows.
    static runtime::Ref<engine::display::DisplayObject> makeChange(RoleInfoPanel& p, const Ctx&)
    {
        auto button = components::layout::button(GameUI::atlas_popupwindow, "btn_upSkin1", "btn_upSkin1_down");
        const bool change = p._type == 0 && p.changesMember();
        button->setIcon(components::layout::image(p.getAtlas("ui_infopanel"), change ? "txt_changemember" : "txt_close"));
        return button;
    }
    // Stores the outcome in _transformEnabled as well as choosing the skin. At player level 10 the
    // limit is 30, so a role of level 29 gets the live button and one of level 30 the disabled
    // one. Without player data the limit is 0, which disables the button from level 0 up. The
    // listener is added here rather than in the row because a row's touch entry would also serve
    // the disabled button.
    static runtime::Ref<engine::display::DisplayObject> makeTransform(RoleInfoPanel& p, const Ctx&)
    {
        auto player = infoCenter() ? infoCenter()->player : nullptr;
        p._transformEnabled = p._role->level < 3 * (player ? player->level : 0);
        auto button = p._transformEnabled
            ? components::layout::button(GameUI::atlas_popupwindow, "btn_upSkin2", "btn_upSkin2_down")
            : components::layout::button(GameUI::atlas_popupwindow, "btn_disabled");
        button->setIcon(components::layout::image(p.getAtlas("ui_infopanel"), "txt_transform"));
        // A role that reached three times the player's level cannot take more: a dead button.
        if (p._transformEnabled)
            components::layout::detail::listenTouch(*button, runtime::listener(&p, &RoleInfoPanel::touchEventHandle));
        return button;
    }
    // The buttons stand under the card's frame, or under the member's attribute row where the
    // body reaches below the frame, so that no button covers the row.
    static double underCard(const Ctx& c)
    {
        const double frame = c["frame"].y() + c["frame"].height();
        const double body = c.has("body") ? c["body"].y() + c["body"].height() : frame;
        return std::max(frame, body) + 15 * c.u;
    }
    // The opposite of own. It centres the single button, while an own role's change button leaves
    // room for transform beside it.
    static bool infoOnly(const Ctx& c) { return panel(c)._type != 0; }
    static bool own(const Ctx& c) { return panel(c)._type == 0; }
    // Used by both the title and the amount. The amount is placed below the title, so the two rows
    // must appear or be left out together.
    static bool valued(const Ctx& c) { return panel(c)._role->shenjia >= 1; }

    static constexpr uint32_t kLabel = 0x160700;
    static constexpr uint32_t kBrown = 0x442E13;

    static constexpr Row<RoleInfoPanel> kFrame[] = {
        { .name = "scroll", .kind = Kind::Custom,
            .x = [](const Ctx& c) { return panel(c)._huaWen ? panel(c)._huaWen->x() + 20 * c.u : 0.0; },
            .y = [](const Ctx& c) { return panel(c)._huaWen ? panel(c)._huaWen->y() + 23 * c.u : 0.0; },
            .bind = to<&RoleInfoPanel::_scroll>, .make = makeScroll },
    };

    // Everything in the scroll area; lengths are design units, positions follow the frames.
    static constexpr Row<RoleInfoPanel> kContent[] = {
        { .name = "frame", .atlas = "ui_infopanel", .region = "info_bg", .x = components::layout::rw(15),
            .y = components::layout::r(17) },
        { .name = "textFrame", .atlas = "ui_infopanel", .region = "txt_bg",
            .x = [](const Ctx& c) { return (panel(c)._bg ? panel(c)._bg->width() : 0) - c.it().width() - 55 * c.u; },
            .y = alignTop("frame", -25) },
        { .name = "introTitle", .kind = Kind::Text, .text = "简介：", .size = FontSize::LITTLE_SMALL, .color = kLabel,
            .hAlign = "left", .vAlign = "top", .width = 200, .height = 40,
            .x = alignLeft("textFrame", 30), .y = alignTop("textFrame", 30) },
        { .name = "intro", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = kBrown, .hAlign = "left",
            .vAlign = "top", .width = int32(widthOf("textFrame", -40)),
            .height = 200, .x = alignLeft("textFrame", 20),
            .y = alignTop("textFrame", 60), .bind = to<&RoleInfoPanel::_intro> },
        { .name = "skillTitle", .kind = Kind::Text, .text = "天赋技能：", .size = FontSize::LITTLE_SMALL, .color = kLabel,
            .hAlign = "left", .vAlign = "top", .width = 200, .height = 40,
            .x = alignLeft("textFrame", 20), .y = below("textFrame", -240) },
        { .name = "skill", .kind = Kind::Custom, .x = alignLeft("textFrame", 40),
            .y = below("textFrame", -210), .touch = &RoleInfoPanel::touchEventHandle,
            .bind = to<&RoleInfoPanel::skillIcon>, .make = makeSkill },
        // Its width takes 50 stage pixels off, not 50 units.
        { .name = "skillName", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = kBrown, .bold = true,
            .hAlign = "center", .vAlign = "top", .width = [](const Ctx& c) { return double(runtime::ecma::toInt32(P(c).width() - 50)); },
            .height = 30, .x = alignLeft("textFrame", 20),
            .y = alignTop("skill", 105), .bind = to<&RoleInfoPanel::_skillName> },
        { .name = "valueTitle", .kind = Kind::Text, .text = "价值：", .size = FontSize::LITTLE_SMALL, .color = kLabel,
            .hAlign = "left", .vAlign = "top", .width = 200, .height = 40,
            .x = alignLeft("textFrame", 20), .y = below("textFrame", -80),
            .when = valued },
        { .name = "value", .kind = Kind::Custom, .x = alignLeft("textFrame", 20),
            .y = below("valueTitle"), .when = valued, .bind = to<&RoleInfoPanel::_value>,
            .make = makeValue },
        { .name = "body", .kind = Kind::Custom,
            .x = [](const Ctx& c) { return F(c).x() + (F(c).width() - 0.8 * c.it().width()) / 2; },
            .y = alignTop("frame"), .bind = to<&RoleInfoPanel::_roleImg>, .make = makeBody },
        { .name = "change", .kind = Kind::Custom,
            .x = [](const Ctx& c) { return infoOnly(c) ? double(runtime::ecma::toInt32(scrollWidth(c) - c.it().width()) >> 1) : 80 * c.u; },
            .y = underCard, .touch = &RoleInfoPanel::touchEventHandle,
            .bind = to<&RoleInfoPanel::_changeBtn>, .make = makeChange },
        { .name = "transform", .kind = Kind::Custom,
            .x = [](const Ctx& c) { return scrollWidth(c) - c.it().width() - c["change"].x(); },
            .y = alignTop("change"), .when = own, .bind = to<&RoleInfoPanel::_transformBtn>,
            .make = makeTransform },
        { .name = "combine", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = 0xFFFFFF, .hAlign = "left",
            .vAlign = "top", .width = [](const Ctx& c) { return double(runtime::ecma::toInt32(scrollWidth(c) - 20 * c.u)); },
            .height = 120, .x = [](const Ctx& c) { return panel(c)._scroll ? panel(c)._scroll->x() : 0.0; },
            .y = below("change", 5),
            .bind = to<&RoleInfoPanel::_combine> },
    };
};

RoleInfoPanel::RoleInfoPanel(runtime::Ref<net::data::player::RoleData> role, runtime::Ref<engine::textures::TextureAtlas> atlas,
    int32_t type)
    : VQPopupWindow(true, 0), _role(std::move(role)), _atlasOut(std::move(atlas)), _type(type)
{
    // Paired with the release in dispose; the skill icon is given this pool's id.
    _poolid = ::lumo::common::image::ResTexturePool::getInstance().addOnePool();
    // An empty role stands in for null, so the methods below can read _role without a test. This
    // must come before the table lookup, which already uses its id.
    if (!_role)
        _role = runtime::make<net::data::player::RoleData>();
    _rec = ::lumo::common::dat::DatTool::getRoleObj(_role->role_id);
}

// The team atlas is added just when the opener passed none. Both names are given before the base
// class initializes, and configUI fetches the atlases later.
void RoleInfoPanel::initialize()
{
    if (!_atlasOut)
        addAtlas("ui_team");
    addAtlas("ui_infopanel");
    VQPopupWindow::initialize();
}

void RoleInfoPanel::configUI()
{
    VQPopupWindow::configUI();
    // Must come before the content is built, since makeBody hands this atlas to the body view.
    if (!_atlasOut)
        _atlasOut = getAtlas("ui_team");
    setTitle("船员信息");
    components::layout::build(*this, Layout::kFrame);
    // The content's root is the scroll area, so without it there is nothing to fill.
    if (!_scroll)
        return;
    auto content = components::layout::build(*this, Layout::kContent, { .root = _scroll.get() });
    // The frame can be fitted only now, because the body's height is not known until its row has
    // been built.
    holdCard(content["frame"].get(), content["body"].get());
    // A role the table lacks shows an empty introduction rather than "undefined".
    if (_intro && !_rec.isNullish())
        _intro->setText(_rec["name"].toString() + "——" + _rec["desc"].toString());
    // The name is read from the icon rather than from the record, so both show the same skill.
    if (_skillName && skillIcon)
        _skillName->setText(skillIcon->skillName());
    if (_combine) {
        _combine->setText(combineText(_role->role_id));
        // The row's height of 120 is a starting value. The bounds are measured after the text is
        // set, so that a long list of fates is not cut off: bounds of 200 give a height of 240.
        // The 40 is in stage pixels, not design units.
        _combine->setHeight(_combine->textBounds().height + 40);
    }
}

// Asked when the button is made and again when it is touched. Without team data the answer is
// false, and the button merely closes the window.
bool RoleInfoPanel::changesMember() const
{
    auto* team = infoCenter() ? infoCenter()->teamData.get() : nullptr;
    return team && (team->isInTeam(_role->role_id) || team->isInSubTeam(_role->role_id));
}

std::string RoleInfoPanel::combineText(int32_t roleId)
{
    std::string text;
    // The record can be an array of entries or an object keyed by entry; both go through add,
    // which skips whatever is not an object. A record of neither kind yields an empty text.
    auto record = ::lumo::common::dat::DatTool::getDatObj("Combine", runtime::Value(roleId));
    auto add = [&](const runtime::Value& entry) {
        if (!entry.isObject())
            return;
        text += entry["name"].toString() + "：" + entry["desc"].toString()
            + data::TeamDataManager::getCombineString(entry["attrType"].toString(), entry["attrValue"].toNumber()) + "\n";
    };
    if (record.isArray()) {
        for (size_t i = 0; i < record.length(); ++i)
            add(record[i]);
    } else if (record.isObject()) {
        for (const auto& [key, entry] : record.asObject().entries())
            add(entry);
    }
    return text;
}

runtime::Value RoleInfoPanel::selectionRecord() const
{
    // Level, experience, attributes and price come from the role itself, name and quality from its
    // table record. When the table lacks the role, those two are set to an empty value instead of
    // being read from it.
    auto pick = runtime::Value::newObject();
    pick.set("role_id", _role->role_id);
    pick.set("name", _rec.isNullish() ? runtime::Value() : _rec["name"]);
    pick.set("exp", _role->exp);
    pick.set("level", _role->level);
    pick.set("total_attr", runtime::Value(std::static_pointer_cast<runtime::Object>(_role->total_attr)));
    pick.set("price", _role->shenjia);
    pick.set("quality", _rec.isNullish() ? runtime::Value() : _rec["apt"]);
    pick.set("qianli", _role->potential);
    pick.set("content", runtime::Value(std::static_pointer_cast<runtime::Object>(_role)));
    return pick;
}

runtime::Ref<engine::text::TextField> RoleInfoPanel::addTextField(const std::string& text, double x, double y)
{
    // Only the field's size is scaled here: at scale 1.5 it is 300 by 60. The position is used as
    // given, so the caller scales x and y. Without a scroll area the field is still returned, but
    // has no parent.
    const double u = Constants::uiScale();
    auto field = components::layout::text(200 * u, 40 * u, text, FontSize::LITTLE_SMALL(), 0x160700);
    field->setX(x);
    field->setY(y);
    field->setHAlign("left");
    field->setVAlign("top");
    if (_scroll)
        _scroll->addChild(field);
    return field;
}

void RoleInfoPanel::touchEventHandle(engine::events::TouchEvent& e)
{
    auto* touch = e.getTouch(stage());
    // Acts on release, so the began and moved phases of the same touch do nothing.
    if (!touch || touch->phase() != "ended")
        return;
    e.stopPropagation();
    auto* target = e.currentTarget();
    // Closing the window may drop the last outside reference to the panel; this one keeps it alive
    // until the handler returns.
    auto self = selfRef();
    auto ui = hub() ? hub()->ui() : nullptr;
    if (_changeBtn && target == _changeBtn.get()) {
        // The window closes in either case; the role selection opens first only for an own role in
        // a line-up.
        if (_type == 0 && changesMember() && ui)
            ui->swapPage(kRoleSelectPage);
        closeWindow();
    } else if (_transformBtn && target == _transformBtn.get()) {
        // The transfer page takes its member from the role manager, so these fields are written
        // before swapPage. Clearing roleTransFrom drops a choice left from an earlier visit.
        if (auto* roles = infoCenter() ? infoCenter()->roleData.get() : nullptr) {
            roles->roleOperiateFromPage = kCrewPage;
            roles->selectRole = selectionRecord();
            roles->roleTransFrom = runtime::Value::null();
        }
        if (ui)
            ui->swapPage(kTransferPage);
        closeWindow();
    } else if (skillIcon && target == skillIcon.get()) {
        // This branch leaves the panel open and puts the skill's window over it. The skill data is
        // made up for display from the icon's id and the role's level, raised to at least 1, so a
        // stored level of 0 shows as 1.
        auto* roles = infoCenter() ? infoCenter()->roleData.get() : nullptr;
        auto info = roles ? roles->getXiuLianInfoByRoleId(_role->role_id) : runtime::Value::null();
        auto skill = runtime::make<net::data::player::SkillData>();
        skill->itemid = skillIcon->skillId();
        skill->level = std::max(_role->skill_level, 1);
        common::VQPopUpManager::addPopUp(runtime::make<skill::SkillInfoPanel>(skill, 101, "技能信息", info, true, true), true);
    } else {
        closeWindow();
    }
}

// After this _role is null, so methods that read it, such as selectionRecord and changesMember,
// must not be called any more.
void RoleInfoPanel::dispose()
{
    ::lumo::common::image::ResTexturePool::getInstance().releaseOnePool(_poolid);
    _atlasOut = nullptr;
    _role = nullptr;
    VQPopupWindow::dispose();
}

}
