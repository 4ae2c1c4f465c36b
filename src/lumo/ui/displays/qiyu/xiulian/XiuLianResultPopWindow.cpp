/*
 * Lays out the result of a training from two sources: the role's stored training info, fetched
 * once in the constructor, and the "Skill" record it points to. configUI builds the main table,
 * whose rows call back into the window to build smaller tables for the two named icons and the two
 * value panels. Those inner tables take no arguments, so the window passes them through members
 * (_namingRole, _panelLevel, _panelAfter) that must be set just before each inner build. Texts are
 * filled in after the inner build, once the labels are bound.
 */
#include "lumo/ui/displays/qiyu/xiulian/XiuLianResultPopWindow.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/RoleBiguanRes.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/SkillIcon.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/qiyu/ActivityCell.h"
#include "lumo/ui/displays/qiyu/xiulian/XiuLianParts.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::qiyu::xiulian {

using namespace components::layout::vocabulary;
using data::support::fieldOf;
using runtime::Value;

namespace {

// Matched by exact string in attrIcon; a type without an entry falls back to "hp".
const struct {
    const char* attrType;
    const char* icon;
} kAttrIcons[] = {
    { "REDUCE", "gedang" }, { "REFLECT", "pozhao" }, { "HIT", "mingzhong" }, { "ANTI_BSK", "fangbao" }, { "BSK", "baoji" },
    { "AVD", "shanbi" }, { "MP", "mp" }, { "ATK", "attack" }, { "HP", "hp" }, { "DEF", "define" },
};

// Icons for percentage bonuses. A type without an entry leaves the line's icon empty, and getAttSp
// then sets none.
const struct {
    const char* type;
    const char* icon;
} kBonusIcons[] = { { "ATK", "attack+" }, { "DEF", "define+" }, { "MP", "mp+" }, { "HP", "hp+" } };

// A missing or non-string field becomes "", which matches no table entry.
std::string textOf(const Value& v) { return v.isString() ? v.toString() : ""; }

}

// Gives the static tables access to the window's private members, as a friend of it.
struct ResultParts {
    static XiuLianResultPopWindow& win(const Ctx& c) { return c.owner<XiuLianResultPopWindow>(); }
    // Yields a plain number, so a row can choose between placements inside a lambda. With y 40,
    // height 30, gap 20 and a UI scale of 2 it returns 110.
    static double below(const Ctx& c, const char* name, double gap) { return c[name].y() + c[name].height() + gap * c.u; }
    template <bool Role>
    static DisplayRef named(XiuLianResultPopWindow& w, const Ctx&);
    static DisplayRef label(const Ctx&, double width)
    {
        return runtime::make<components::VQIconLabel>(width, fonts::FontSize::LITTLE_SMALL(), 0x000000);
    }
    // Files the label under the side being built: index 0 for before, 1 for after. The result
    // tells whether the piece really was a label.
    static bool bindAttr(XiuLianResultPopWindow& w, const DisplayRef& made)
    {
        w._attr[w._panelAfter] = std::dynamic_pointer_cast<components::VQIconLabel>(made);
        return static_cast<bool>(w._attr[w._panelAfter]);
    }
    static bool bindSkill(XiuLianResultPopWindow& w, const DisplayRef& made)
    {
        w._skillLine[w._panelAfter] = std::dynamic_pointer_cast<components::VQIconLabel>(made);
        return static_cast<bool>(w._skillLine[w._panelAfter]);
    }
};

// The icon is shifted right by its own width and the name is three icons wide, which centres one
// over the other: an icon 100 wide spans 100 to 200 above a name box from 0 to 300.
const components::layout::Row<XiuLianResultPopWindow> XiuLianResultPopWindow::kNamed[] = {
    { .name = "icon", .kind = Kind::Custom, .x = [](const Ctx& c) { return c.it().width(); },
        .make = [](XiuLianResultPopWindow& w, const Ctx& c) -> DisplayRef {
            const int32_t id = w._namingRole ? w._data->roleId : fieldOf(w._biguanInfo, "skillId").toInt32();
            return parts::trainingIcon(id, w.poolid(), w._namingRole, c.u, w._iconName);
        } },
    { .name = "name", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .hAlign = "center", .vAlign = "center",
        .width = [](const Ctx& c) { return 3 * c["icon"].width(); }, .height = wholePx(60),
        .y = alignTop("icon", 105) },
};

// The member's name is drawn almost white, the skill's black. Just the skill pass stores its icon
// in _skill, which configUI needs for the badge.
template <bool Role>
DisplayRef ResultParts::named(XiuLianResultPopWindow& w, const Ctx&)
{
    auto box = runtime::make<engine::display::Sprite>();
    w._namingRole = Role;
    auto built = components::layout::build(w, XiuLianResultPopWindow::kNamed, { .root = box.get() });
    if (auto text = std::dynamic_pointer_cast<engine::text::TextField>(built["name"])) {
        text->setColor(Role ? 0xFFFFFE : 0x000000);
        text->setText(w._iconName);
    }
    if (!Role)
        w._skill = std::dynamic_pointer_cast<components::SkillIcon>(built["icon"]);
    return box;
}

// One panel: the attribute line from training level 1 on, and always the skill line.
const components::layout::Row<XiuLianResultPopWindow> XiuLianResultPopWindow::kPanel[] = {
    { .name = "bg", .region = "xiulian_bg1" },
    { .name = "attr", .kind = Kind::Custom, .x = alignLeft("bg", 25),
        .y = [](const Ctx& c) { return ActivityCell::halved(c["bg"].y() + 70 * c.u); },
        .when = [](const Ctx& c) { return ResultParts::win(c)._panelLevel >= 1; }, .bind = ResultParts::bindAttr,
        .make = [](XiuLianResultPopWindow&, const Ctx& c) { return ResultParts::label(c, c["bg"].width() - 45 * c.u); } },
    { .name = "skill", .kind = Kind::Custom, .x = alignLeft("bg", 25),
        .y = [](const Ctx& c) { return c.has("attr") ? ResultParts::below(c, "attr", 20) : c["bg"].y() + 90 * c.u; },
        .bind = ResultParts::bindSkill,
        .make = [](XiuLianResultPopWindow&, const Ctx& c) { return ResultParts::label(c, c["bg"].width()); } },
};

const components::layout::Row<XiuLianResultPopWindow> XiuLianResultPopWindow::kLayout[] = {
    { .name = "role", .kind = Kind::Custom, .x = wholeCentred, .y = 120, .bind = to<&XiuLianResultPopWindow::_skillIcon1>,
        .make = ResultParts::named<true> },
    { .name = "skillBg", .region = "xiulian_bg",
        .x = [](const Ctx& c) {
            // Centres the picture on the base window's decoration: decoration at 20 and 600 wide,
            // picture 500 wide, gives 70. Without a decoration it goes to 0.
            auto* deco = ResultParts::win(c)._huaWen.get();
            return deco ? deco->x() + (deco->width() - c.it().width()) * 0.5 : 0;
        },
        .y = below("role", 20) },
    { .name = "skill", .kind = Kind::Custom, .x = wholeCentred, .y = alignTop("skillBg", 40),
        .bind = to<&XiuLianResultPopWindow::_skillIcon2>, .make = ResultParts::named<false> },
    { .name = "before", .kind = Kind::Custom, .x = alignLeft("skillBg", 40),
        .y = below("skill", 10),
        .make = [](XiuLianResultPopWindow& w, const Ctx&) {
            // The left panel shows the level before this training. At a new level of 1 that is 0,
            // and kPanel then leaves the attribute line out.
            return w.getAttSp(fieldOf(w._biguanInfo, "biguan_level").toInt32() - 1, false);
        } },
    { .name = "arrow", .region = "xiulian_jiantou", .x = wholeCentred,
        .y = below("skill", 60) },
    // Right-aligned in the skill panel by the panel picture's own width.
    { .name = "after", .kind = Kind::Custom,
        .x = [](const Ctx& c) {
            // Child 0 is the "bg" row, so that row must stay first in kPanel. The whole panel's
            // width would not do, because the skill label is as wide as the picture but starts
            // further right and can reach past it. With skillBg at 50 and 600 wide, a picture of
            // 200 and scale 1, the panel lands at 410.
            auto* panel = dynamic_cast<engine::display::DisplayObjectContainer*>(&c.it());
            auto bg = panel && panel->numChildren() > 0 ? panel->getChildAt(0) : nullptr;
            return c["skillBg"].x() + c["skillBg"].width() - (bg ? bg->width() : 0) - 40 * c.u;
        },
        .y = alignTop("before"),
        .make = [](XiuLianResultPopWindow& w, const Ctx&) { return w.getAttSp(fieldOf(w._biguanInfo, "biguan_level").toInt32(), true); } },
    { .name = "ok", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2", .down = "btn_upSkin2_down",
        .icon = "text_ok", .x = centred,
        .y = heightOf(owner, -170), .tap = &XiuLianResultPopWindow::onOk },
};

const char* XiuLianResultPopWindow::attrIcon(const std::string& attrType)
{
    for (const auto& entry : kAttrIcons)
        if (attrType == entry.attrType)
            return entry.icon;
    return "hp";
}

// Base 100 and inc 15.5 at level 3 give 131. Level 1 is the base itself. The finite check comes
// before the cast, since converting NaN or infinity to an integer is undefined; such input gives
// 0.
int32_t XiuLianResultPopWindow::attrValue(const Value& biguan, int32_t level)
{
    double value = fieldOf(biguan, "base").toNumber() + (level - 1) * fieldOf(biguan, "inc").toNumber();
    return std::isfinite(value) ? int32_t(value) : 0;
}

// Base 10 and add 2 at skill level 5 give 18. An ADD_ATTR skill of type ATK then reads "18 %" with
// the "attack+" icon, and ADD_ALL puts the mark for the whole team in front. Other kinds count as
// attacks: ATTACK_ALL is worded as a group attack, the rest as single-target. Unlike attrValue,
// the number is not cut to an integer. A value that is no object gives an empty line.
XiuLianResultPopWindow::SkillLine XiuLianResultPopWindow::skillLine(const Value& skill, int32_t skillLevel)
{
    if (!skill.isObject())
        return {};
    double value = fieldOf(skill, "base").toNumber() + (skillLevel - 1) * fieldOf(skill, "add").toNumber();
    std::string number = std::isfinite(value) ? Value(value).toString() : "0";
    const std::string kind = textOf(fieldOf(skill, "skillType"));
    if (kind == "ADD_ATTR" || kind == "ADD_ALL") {
        SkillLine line;
        const std::string type = textOf(fieldOf(skill, "type"));
        for (const auto& entry : kBonusIcons)
            if (type == entry.type)
                line.icon = entry.icon;
        line.text = (kind == "ADD_ALL" ? "(全体)" : "") + number + " %";
        return line;
    }
    return { "qiang", number + (kind == "ATTACK_ALL" ? " 群体攻击" : " 单体攻击") };
}

// The pool is made here because the icons built later in configUI ask for its id. If the role data
// is not there, _biguanInfo stays empty and the lookups on it find no fields.
XiuLianResultPopWindow::XiuLianResultPopWindow(const runtime::Ref<net::data::player::RoleBiguanRes>& data)
    : ActivityPopup(ATLAS, BackKey::Closes), _data(data ? data : runtime::make<net::data::player::RoleBiguanRes>())
{
    makePool(bag(), runtime::listener(this, &XiuLianResultPopWindow::onfun));
    if (const auto& c = center(); c && c->roleData)
        _biguanInfo = c->roleData->getXiuLianInfoByRoleId(_data->roleId);
}

// Turns anything but an object into an empty Value, which skillLine answers with a blank line.
Value XiuLianResultPopWindow::skillRecord() const
{
    Value record = lumo::common::dat::DatTool::getDatObj("Skill", fieldOf(_biguanInfo, "skillId"));
    return record.isObject() ? record : Value();
}

// Runs while configUI's own build is still under way, hence the separate root that collects this
// panel's pieces. Level and side are stored first: the level decides whether the attribute row
// exists, the side where the labels are bound.
DisplayRef XiuLianResultPopWindow::getAttSp(int32_t level, bool after)
{
    auto panel = runtime::make<engine::display::Sprite>();
    _panelLevel = level;
    _panelAfter = after;
    components::layout::build(*this, kPanel, { .atlas = getAtlas(ATLAS), .root = panel.get() });
    Value biguan = fieldOf(_biguanInfo, "biguan");
    // Empty when the level was below 1, so attrValue is not asked for a level under the base.
    if (auto& attr = _attr[after]) {
        attr->setIcon(attrIcon(textOf(fieldOf(biguan, "attrType"))));
        attr->setText(std::to_string(attrValue(biguan, level)));
    }
    if (auto& line = _skillLine[after]) {
        SkillLine shown = skillLine(skillRecord(), fieldOf(_biguanInfo, "skillLevel").toInt32());
        if (!shown.icon.empty())
            line->setIcon(shown.icon);
        line->setText(shown.text);
    }
    return panel;
}

// The badge comes last because _skill is bound during the build; it stays empty if that piece is
// no SkillIcon.
void XiuLianResultPopWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle("修炼成果");
    components::layout::build(*this, kLayout, { .atlas = getAtlas(ATLAS) });
    if (_skill)
        _skill->setXiuLian(fieldOf(_biguanInfo, "biguan_level").toInt32(), fieldOf(skillRecord(), "aptitude").toInt32());
}

std::string XiuLianResultPopWindow::attrText(bool after) const { return _attr[after] ? _attr[after]->text() : ""; }

std::string XiuLianResultPopWindow::skillText(bool after) const { return _skillLine[after] ? _skillLine[after]->text() : ""; }

// Listener of the image pool from the constructor. _skillIcon1 is the member's box and _skillIcon2
// the skill's; one that is not there is skipped.
void XiuLianResultPopWindow::onfun()
{
    if (auto* icon = dynamic_cast<engine::display::Sprite*>(_skillIcon1.get()))
        icon->flatten();
    if (auto* icon = dynamic_cast<engine::display::Sprite*>(_skillIcon2.get()))
        icon->flatten();
}

}
