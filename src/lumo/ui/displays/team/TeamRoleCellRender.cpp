/*
 * Draws one card of the crew pager: a background with slot cells, an attribute strip and fates,
 * filled with either a member or the picture of an open position. initUI builds the fixed parts
 * once from kCard, and setData then clears the old content and draws the new, so one card can
 * serve many members. Data that arrives before the build is stored and drawn by initUI. Cells,
 * attribute labels and fate labels are reused between members, while the body, name plate and open
 * picture are made anew. Some parts are held outside the display tree for a time, so dispose has
 * to release those itself.
 */
#include "lumo/ui/displays/team/TeamRoleCellRender.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/BitmapFont.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/Debug.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/image/RIFaceBodyName.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/net/data/player/SkillData.h"
#include "lumo/net/data/player/SpiritData.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/EquipCell.h"
#include "lumo/ui/components/EquipIcon.h"
#include "lumo/ui/components/LightGround.h"
#include "lumo/ui/components/RenDaoCell.h"
#include "lumo/ui/components/SkillIcon.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/SkillDataManager.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/displays/baoshi/GemstoneItemInfoPopWindow.h"
#include "lumo/ui/displays/equip/EquipInfoPanel.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/displays/pop/YuanPopWindow.h"
#include "lumo/ui/displays/rendao/RenDaoInfoPopWindow.h"
#include "lumo/ui/displays/rendao/RenDaoItem.h"
#include "lumo/ui/displays/rendao/RenDaoManager.h"
#include "lumo/ui/displays/skill/SkillInfoPanel.h"
#include "lumo/ui/displays/team/RoleInfoPanel.h"
#include "lumo/ui/displays/team/TeamRoleCellRenderShared.h"
#include "lumo/ui/displays/team/TeamRoleView.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "toolkit/controls/ScrollContainer.h"

namespace lumo::ui::displays::team {

using components::EquipCell;
using components::VQIconLabel;
using components::layout::Row;
using namespace components::layout::vocabulary;
using fonts::FontSize;
using lumo::common::Constants;
using net::data::player::TeamMember;
using rolecard::crewCenter;
using rolecard::dpi;
using rolecard::kFourthSkillCell;
using rolecard::switchOn;

namespace {

using components::kOnDarkGround;

// Slot cells: what each holds, its type (and label) and where it stands.
struct SlotCell {
    int32_t type;
    const char* label;
};
// The index is the slot number: 0 to 2 are skills and 3 to 5 equipment, which drawMember relies on
// when it puts equipment kind k into cell k + 3. The fourth skill cell has no entry here.
constexpr SlotCell kSlotCells[] = {
    { 0, "label_0" }, { 1, "label_1" }, { 1, "label_1" }, { 2, "label_2" }, { 3, "label_3" }, { 4, "label_4" },
};

// Shell positions open one after another with the member's level; the left column holds the
// even positions.
struct ShellTable {
    // The two lists pair up by index. In the table of six, a member of level 100 is past 50, 65,
    // 80 and 95, which opens positions 0, 2, 4 and 1.
    std::vector<int32_t> openLevel;
    std::vector<int32_t> pos;
};
const ShellTable kShells6 { { 50, 65, 80, 95, 110, 125 }, { 0, 2, 4, 1, 3, 5 } };
const ShellTable kShells8 { { 50, 65, 80, 95, 110, 125, 140, 155 }, { 0, 2, 4, 6, 1, 3, 5, 7 } };

// The order must match `values` in drawMember, which fills the labels by the same index.
const char* const kAttrIcons[] = { "hp", "attack", "define", "mp" };

double half(double v) { return double(runtime::ecma::toInt32(v) >> 1); }
double rsw() { return Constants::RationScreenWidth; }

std::string labelFontName()
{
    auto font = fonts::FontManager::labelFont();
    return font ? font->name() : std::string();
}

runtime::Ref<engine::textures::Texture> textureOf(const runtime::Ref<engine::textures::TextureAtlas>& atlas, const std::string& name)
{
    return atlas ? atlas->getTexture(name) : nullptr;
}

}

// Rows find "bg" and "strip" by name, so those two come first in kCard. The later tables reach
// them because they are built with `.earlier = &_card`.
struct TeamRoleCellRender::Layout {
    static TeamRoleCellRender& card(const Ctx& c) { return c.owner<TeamRoleCellRender>(); }
    static engine::display::DisplayObject& bg(const Ctx& c) { return c["bg"]; }
    static engine::display::DisplayObject& strip(const Ctx& c) { return c["strip"]; }

    static DisplayRef makeCell(TeamRoleCellRender& card, int32_t i)
    {
        auto cell = runtime::make<EquipCell>();
        // The slot table does not cover this cell, so its type and label are given here. It starts
        // locked, with state 0, until drawMember sets the member's own state.
        const bool fourth = i == kFourthSkillCell;
        cell->setType(fourth ? 5 : kSlotCells[i].type);
        cell->setIndex(i);
        if (fourth)
            cell->setState(0);
        cell->setBackground(textureOf(card._atlas, "qe_ui_cell_bg"));
        cell->setLabel(textureOf(card._atlas, fourth ? "label_lock" : kSlotCells[i].label));
        // Another player's cells answer taps only where the gem view can open from them.
        const bool taps = card._isMe || (!fourth && switchOn(&net::data::SwitchSetting::openBaoShi));
        if (taps)
            card.listenTap(*cell);
        // Another player's card stands in its pop-up, whose dark frame shows around the card:
        // the slots' names read in the light tone there, black would not.
        if (!card._isMe) {
            cell->setScale(0.95);
            cell->setTextColor(kOnDarkGround);
        }
        return cell;
    }
    // Skills down the left edge (the fourth below them), equipment down the right.
    static double cellX(const TeamRoleCellRender& card, engine::display::DisplayObject& cell, int32_t i, double u)
    {
        // The left margin follows the interface scale on the player's own card, but not on another
        // player's. The right column is measured from the cell's width: on a stage 640 wide with
        // ratio 1, a cell 80 wide stands at 640 - 80 - 15 = 545.
        if (i < 3 || i == kFourthSkillCell)
            return (card._isMe ? 20 * u : 20) * rsw();
        return Constants::StageWidth() - cell.width() - 15 * rsw();
    }
    static double cellY(engine::display::DisplayObject& cell, int32_t i, double bgY)
    {
        // The remainder gives both columns the same three rows, and the fourth skill takes a row
        // below. If a cell is 80 high, dpi changes nothing and the card is at y 100, cell 4 is in
        // row 1 and stands at 100 + 150 + 20 = 270.
        const int32_t row = i == kFourthSkillCell ? 3 : i % 3;
        return bgY + row * (cell.height() + dpi(70)) + dpi(20);
    }
    template <int I>
    static constexpr Row<TeamRoleCellRender> cellRow()
    {
        // The slot number is a template parameter because these lambdas capture nothing and still
        // have to know it.
        return { .kind = Kind::Custom, .x = [](const Ctx& c) { return cellX(card(c), c.it(), I, c.u); },
            .y = [](const Ctx& c) { return cellY(c.it(), I, bg(c).y()); },
            .make = [](TeamRoleCellRender& card, const Ctx&) {
                auto made = makeCell(card, I);
                // Cells are appended in build order, so the rows in kCard must stay in slot order
                // for `_cells[i]` to be slot i.
                card._cells.push_back(std::static_pointer_cast<EquipCell>(made));
                return made;
            } };
    }

    // The fourth skill cell is made with the card but joins it only for a member that has
    // opened it.
    static constexpr Row<TeamRoleCellRender> fourthCellRow()
    {
        auto row = cellRow<kFourthSkillCell>();
        row.when = [](const Ctx& c) { return card(c)._openSkill4; };
        row.detached = true;
        row.bind = to<&TeamRoleCellRender::_cellSkill4>;
        return row;
    }
    // The attributes join the card with its first member.
    template <int I>
    static constexpr Row<TeamRoleCellRender> attrRow()
    {
        // Each label stands 71 units right of the one before: with u = 1, label 2 is at 53 + 142 =
        // 195 from the background's left edge.
        return { .kind = Kind::Custom, .x = [](const Ctx& c) { return bg(c).x() + 53 * c.u + 71 * c.u * I; },
            .y = alignTop("strip", 150), .detached = true,
            .bind = [](TeamRoleCellRender& card, const DisplayRef& made) {
                card._attrs[I] = std::dynamic_pointer_cast<VQIconLabel>(made);
                // Reports whether the element had the expected type, as the name plate's bind
                // does.
                return bool(card._attrs[I]);
            },
            .make = [](TeamRoleCellRender&, const Ctx& c) -> DisplayRef {
                auto label = runtime::make<VQIconLabel>(100 * c.u, FontSize::getFontSizeFromPC(4), 0xFFFFFE, labelFontName());
                label->setIcon(kAttrIcons[I]);
                return label;
            } };
    }

    // The opposite of the fourth skill cell's condition, so a card has either the worth panel or
    // that cell.
    static bool noSkill4(const Ctx& c) { return !card(c)._openSkill4; }
    static DisplayRef priceTxt(TeamRoleCellRender&, const Ctx& c)
    {
        // Takes its width from the title, whose row must therefore come earlier in the table.
        auto label = runtime::make<VQIconLabel>(c["priceTitle"].width(), FontSize::LITTLE_SMALL(), 0x000000, labelFontName());
        label->setIcon("gold");
        label->setText("0");
        return label;
    }

    // Only declared here: its rows call constexpr functions of this struct, which cannot be used
    // in a constant initialiser until the struct is complete.
    static const Row<TeamRoleCellRender> kCard[];


    // A member's body lies beneath the attribute strip; an open position shows its picture
    // a little right of and below the card's corner.
    static constexpr Row<TeamRoleCellRender> kBody[] = {
        { .name = "body", .kind = Kind::Custom, .x = centreX("bg"),
            .y = alignTop("bg"), .below = "strip", .bind = to<&TeamRoleCellRender::_body>,
            .make = [](TeamRoleCellRender& card, const Ctx&) -> DisplayRef {
                // Reads the role without a test, so build this table only for a tile whose member
                // has one. setData checks that before it calls drawMember.
                auto view = runtime::make<TeamRoleView>(card.member()->role, card._atlas, false, false, false);
                if (card._isMe)
                    card.listenTap(*view);
                return view;
            } },
    };
    // The member's name plate, 8 units into the strip over the card's middle, joins the card
    // once its picture is in.
    static constexpr Row<TeamRoleCellRender> kName[] = {
        { .name = "name", .kind = Kind::Custom, .scale = 0.8, .x = centreX("bg"),
            .y = alignTop("strip", 8), .detached = true,
            .bind = [](TeamRoleCellRender& card, const DisplayRef& made) {
                card._name = std::dynamic_pointer_cast<::lumo::common::image::RIFaceBodyName>(made);
                return bool(card._name);
            },
            .make = [](TeamRoleCellRender& card, const Ctx&) -> DisplayRef {
                // drawMember builds this plate only when faceOf has found a face, so the fallback
                // 0 does not come into play there.
                return ::lumo::common::image::ResTextureImageBase::create<::lumo::common::image::RIFaceBodyName>(
                    faceOf(*card.member()->role).value_or(0), card._poolid);
            } },
    };
    static constexpr Row<TeamRoleCellRender> kOpen[] = {
        { .name = "noBody", .region = "bg_no_role", .x = [](const Ctx& c) { return (bg(c).mx() + 15) * c.rw; },
            .y = [](const Ctx& c) { return (bg(c).my() + 5) * c.r; }, .touchable = true, .bind = to<&TeamRoleCellRender::_noBody> },
    };
};

const Row<TeamRoleCellRender> TeamRoleCellRender::Layout::kCard[] = {
    { .name = "bg", .region = "qe_ui_team_bg",
        .x = [](const Ctx& c) { return half(card(c).ownerWidth() - c.it().width()) + 3 * c.u; },
        .y = [](const Ctx& c) { return half(card(c).ownerHeight() - c.it().height()); },
        .bind = to<&TeamRoleCellRender::_bgImage> },
    { .name = "strip", .region = "qe_ui_team_attbg",
        .x = wholeCentreX("bg"),
        .y = alignBottom("bg", -15), .touchable = true,
        .bind = to<&TeamRoleCellRender::_attBg> },
    cellRow<0>(), cellRow<1>(), cellRow<2>(), cellRow<3>(), cellRow<4>(), cellRow<5>(),
    // The fates lie on the strip and leave its taps to it; their area's left edge is 20 stage
    // pixels left of the strip, unscaled, and their title lies beneath them.
    { .name = "yuanSprite", .kind = Kind::Custom, .x = alignLeft("strip", components::layout::px(-20)), .y = alignTop("strip", 60),
        .bind = to<&TeamRoleCellRender::_yuanSprite>, .make = [](TeamRoleCellRender&, const Ctx&) -> DisplayRef {
            auto sprite = runtime::make<engine::display::Sprite>();
            sprite->setTouchable(false);
            return sprite;
        } },
    { .name = "yuan", .region = "icon_yuan", .x = alignLeft("yuanSprite", rw(5)),
        .y = wholeCentreY("strip", 15), .below = "yuanSprite",
        .bind = to<&TeamRoleCellRender::_yuan> },
    { .name = "priceBg", .region = "qe_ui_team_pricebg", .x = components::layout::rw(12),
        .y = alignBottom("bg"), .when = noSkill4,
        .bind = to<&TeamRoleCellRender::_priceBg> },
    { .name = "priceTitle", .region = "total_price", .x = alignLeft("priceBg", rw(10)),
        .y = alignTop("priceBg", r(10)), .when = noSkill4,
        .bind = to<&TeamRoleCellRender::_priceTitle> },
    { .name = "priceTxt", .kind = Kind::Custom, .x = alignLeft("priceTitle", rw(4)),
        .y = alignTop("priceBg", r(35)), .when = noSkill4,
        .bind = to<&TeamRoleCellRender::_priceTxt>, .make = priceTxt },
    fourthCellRow(), attrRow<0>(), attrRow<1>(), attrRow<2>(), attrRow<3>(),
};



// Stores its arguments and draws nothing. The switches are read once, so the rows, skill positions
// and shell table of a card agree for its whole life even if a switch changes.
TeamRoleCellRender::TeamRoleCellRender(runtime::Value data, runtime::Ref<engine::textures::TextureAtlas> atlas, int32_t poolid,
    bool isMe)
    : VQLayerPageListRender(false), _data(std::move(data)), _atlas(std::move(atlas)), _poolid(poolid), _isMe(isMe),
      _openSkill4(switchOn(&net::data::SwitchSetting::openSkill4)), _openRD8(switchOn(&net::data::SwitchSetting::openRD8))
{
    const ShellTable& shells = _openRD8 ? kShells8 : kShells6;
    _openLevel = shells.openLevel;
    _rendaoPos = shells.pos;
}

// The stage's width and not that of the contents, so the card's width stays the same whatever it
// holds.
double TeamRoleCellRender::width() { return Constants::StageWidth(); }

// Vertical distance between fate rows, two fates to a row. Three or four fates share 60 over two
// rows and get 30; five or six share 90 over three and also get 30; seven need four rows and get
// 22.5. The early return also keeps n = 0 from dividing by zero.
double TeamRoleCellRender::fatePitch(int32_t n)
{
    if (n <= 2)
        return 60;
    const double rows = std::ceil(n / 2.0);
    return n <= 4 ? 60 / rows : 90 / rows;
}

components::VQIconLabel* TeamRoleCellRender::attr(int32_t i) const { return i >= 0 && i < 4 ? _attrs[i].get() : nullptr; }

void TeamRoleCellRender::listenTap(engine::display::DisplayObject& part)
{
    part.addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &TeamRoleCellRender::touchEventHandle));
}

void TeamRoleCellRender::initUI()
{
    VQLayerPageListRender::initUI();
    // The background doubles as the mark that the card is built. A card hidden by
    // removeDisExceptData is just shown again, without a second set of cells.
    if (_bgImage) {
        setVisible(true);
        return;
    }
    _card = components::layout::build(*this, Layout::kCard, { .atlas = _atlas });
    if (!_bgImage)
        return;
    if (_attBg)
        listenTap(*_attBg);
    // Comes before the data is drawn, because drawMember places shells only when their cells
    // exist.
    initRendao();
    // The background exists by now, so setData goes on to draw and does not call back into this
    // method.
    if (!_data.isNullish())
        setData("0", _data);
    callater([this] { showGuideView(); });
}

// Empty when the role manager, the role's record or its face is missing, which keeps "no face"
// apart from a face numbered 0.
std::optional<int32_t> TeamRoleCellRender::faceOf(const net::data::player::RoleData& role)
{
    auto* roles = crewCenter() ? crewCenter()->roleData.get() : nullptr;
    auto record = roles ? roles->roleRecord(role.role_id) : runtime::Value();
    if (!record.isObject() || record["face"].isNullish())
        return std::nullopt;
    return record["face"].toInt32();
}

// Null for an open position, whose content is a plain object and not a TeamMember.
runtime::Ref<TeamMember> TeamRoleCellRender::member() const
{
    return _data.isObject() ? _data["content"].as<TeamMember>() : nullptr;
}

// An open position counts as level 0, below the first shell's opening level.
int32_t TeamRoleCellRender::memberLevel() const
{
    auto m = member();
    return m && m->role ? m->role->level : 0;
}

// Takes off what belongs to one member, so that setData can draw another on the same card.
// Reusable labels leave the tree but stay in their lists.
void TeamRoleCellRender::clearMember()
{
    resetRendaoCells();
    for (auto& cell : _cells)
        cell->reset();
    // The plate is made for one face, so it is thrown away. Clearing the pointer is what lets
    // drawMember build the next one.
    if (_name) {
        _name->setVisible(false);
        _name->removeChildren(0, -1, true);
        _name->removeFromParent(true);
        _name = nullptr;
    }
    if (_yuanSprite) {
        for (auto& label : _yuanCells) {
            // Only the labels the area holds are taken out, as a member with few fates leaves the
            // rest without a parent.
            if (label->parent() == _yuanSprite.get())
                _yuanSprite->removeChild(label.get(), false);
        }
    }
    // A card refilled in place must not show the previous member's attributes or worth.
    for (auto& a : _attrs) {
        // Taking them off the card is also the sign by which drawMember knows to add them back.
        if (a && a->parent() == this)
            removeChild(a.get(), false);
    }
    if (_priceTxt)
        _priceTxt->setText("0");
    if (_body) {
        lumo::common::Debug::qeTrace("crew card: body view released");
        components::layout::drop(_body);
    }
    components::layout::drop(_noBody);
}

void TeamRoleCellRender::setData(const std::string&, const runtime::Value& data)
{
    // Null data leaves the card as it stands, with its old member.
    if (data.isNullish())
        return;
    clearMember();
    // Must be stored before drawing, since the body and name rows get the member from `_data` and
    // not from the argument.
    _data = data;
    // The build draws the stored data itself; drawing again would leave a second body or open
    // picture that no later draw removes.
    if (!_bgImage) {
        initUI();
        return;
    }
    auto m = member();
    // A tile with neither a usable member nor content of type "open" leaves the cleared card with
    // no body and no open picture.
    if (data["role_id"].toBoolean() && m && m->role)
        drawMember(*m);
    else if (data["content"].isObject() && data["content"]["type"].toString() == "open")
        drawOpen();
    auto* team = crewCenter() ? crewCenter()->teamData.get() : nullptr;
    // The pop-up of another team forces the view to true whatever the player last chose, and so
    // does a missing manager.
    switchViewNow(team ? (team->isOtherTeamPop || team->curTeamView) : true);
}

// Needs a built card and a member with a role. It expects clearMember to have run, since it fills
// cells but does not empty those the member has nothing for.
void TeamRoleCellRender::drawMember(TeamMember& m)
{
    auto& role = *m.role;
    components::layout::build(*this, Layout::kBody, { .atlas = _atlas, .earlier = &_card });

    for (const auto& e : m.equips) {
        if (!e)
            continue;
        auto record = ::lumo::common::dat::DatTool::getDatObj("ZhuangBei", runtime::Value(e->itemid));
        const int32_t kind = data::EquipDataManager::getEquipType(e->itemid);
        // Equipment without a record or of an unknown kind is skipped. Kinds 0 to 2 go to cells 3
        // to 5, so kind 1 lands in cell 4.
        if (record.isNullish() || kind < 0 || kind > 2 || size_t(kind + 3) >= _cells.size())
            continue;
        auto& cell = _cells[kind + 3];
        const int32_t aptitude = record["aptitude"].toInt32();
        cell->setIcon(runtime::make<components::EquipIcon>(e->itemid, _poolid, false));
        cell->setData(runtime::Value(std::static_pointer_cast<runtime::Object>(e)));
        cell->setText(record["name"].toString());
        cell->setLevel(e->strength, aptitude);
        cell->setJingLian(e->jingLianLevel, aptitude);
    }

    auto* roles = crewCenter() ? crewCenter()->roleData.get() : nullptr;
    const int32_t talent = roles ? roles->getTianFuSkillIdByRoleid(role.role_id) : 0;
    const bool engravings = switchOn(&net::data::SwitchSetting::openXBD);
    for (const auto& s : m.skills) {
        if (!s)
            continue;
        auto record = ::lumo::common::dat::DatTool::getDatObj("Skill", runtime::Value(s->itemid));
        // Position 3 is moved to the fourth skill cell because index 3 is the first equipment
        // cell. With the switch off it stays 3, and the test below drops it so that no skill
        // covers equipment.
        const int32_t at = _openSkill4 && s->memberPos == 3 ? kFourthSkillCell : s->memberPos;
        if (record.isNullish() || at < 0 || size_t(at) >= _cells.size() || at == 3 || at == 4 || at == 5)
            continue;
        auto& cell = _cells[at];
        const int32_t aptitude = record["aptitude"].toInt32();
        auto icon = runtime::make<components::SkillIcon>(s->itemid, _poolid, 1);
        cell->setIcon(icon);
        cell->setData(runtime::Value(std::static_pointer_cast<runtime::Object>(s)));
        cell->setText(record["name"].toString());
        cell->setLevel(s->level, aptitude);
        // Only the role's own talent skill shows the level, and only once that level is above 0.
        if (talent == s->itemid && role.biguan_level > 0)
            icon->setXiuLian(role.biguan_level, aptitude);
        if (engravings) {
            if (!s->tuoBen->empty())
                icon->addKeyingIcon();
            else
                icon->removeKeyingIcon();
        }
    }

    if (_openSkill4 && _cellSkill4) {
        auto player = crewCenter() ? crewCenter()->player : nullptr;
        // Both the player and the member must reach their limits. Otherwise the cell is taken off
        // but not disposed, as the next member on this card may qualify.
        if (player && player->level >= SKILL4_TEAM_LEVEL_LIMITED && role.level >= SKILL4_MEMBER_LEVEL_LIMITED) {
            addChild(_cellSkill4.ref());
            _cellSkill4->setState(role.biguan_level);
            const int32_t level = role.biguan_level;
            // Level 0 shows the lock and no mask. Level 3 shows "label_1" with "mask_3", and a
            // level above 4 has the label but no mask.
            _cellSkill4->setLabel(textureOf(_atlas, level == 0 ? "label_lock" : "label_1"));
            _cellSkill4->setMask(level >= 1 && level <= 4 ? textureOf(_atlas, "mask_" + std::to_string(level)) : nullptr);
        } else {
            _cellSkill4->removeFromParent(false);
        }
    }

    const int32_t values[] = { role.total_attr->hp, role.total_attr->atk, role.total_attr->def, role.total_attr->mp };
    for (int i = 0; i < 4; ++i)
        _attrs[i]->setText(std::to_string(values[i]));

    if (!_rendaoCells.empty())
        placeShells(m);
    // A total of zero or less falls back to the role's own worth, so a total of 0 with a role
    // worth 350 shows 350.
    if (!_openSkill4 && _priceTxt)
        _priceTxt->setText(std::to_string(m.total_shenjia > 0 ? m.total_shenjia : role.shenjia));

    drawFates(m);
    // Undoes drawOpen, which hides the title and the strip when this card shows an open position.
    if (_yuan)
        _yuan->setVisible(true);
    if (_attBg)
        _attBg->setVisible(true);
    // The four labels join and leave the card together, so the first one's parent answers for all
    // of them.
    if (_attrs[0]->parent() != this) {
        for (auto& a : _attrs)
            addChild(a);
    }
    if (!_name && faceOf(role)) {
        components::layout::build(*this, Layout::kName, { .earlier = &_card });
        // When its atlas is not there yet, the plate waits outside the tree and flatten adds it
        // later.
        if (_name && _name->atlasExist())
            addChild(_name);
    }
}

// Lists all the fates the role's "Combine" entry names and lights those the member has active. A
// role without such a list gets no labels.
void TeamRoleCellRender::drawFates(const TeamMember& m)
{
    const double u = Constants::uiScale();
    auto list = ::lumo::common::dat::DatTool::getDatObj("Combine", runtime::Value(m.role->role_id));
    std::vector<runtime::Value> fates;
    if (list.isArray()) {
        for (size_t i = 0; i < list.length(); ++i)
            fates.push_back(list[i]);
    }
    const int32_t n = int32_t(fates.size());
    const double g = fatePitch(n);
    const auto& active = *m.combines;
    for (int32_t i = 0; i < n && _yuanSprite; ++i) {
        // Labels are made when first needed and kept for later members. Their x depends on the
        // index alone and is set once, while y depends on the number of fates and is set on each
        // draw.
        if (size_t(i) >= _yuanCells.size()) {
            auto label = runtime::make<VQIconLabel>(150 * u, FontSize::LITTLE_SMALL(), 0x442E13);
            label->setIcon("icon_p", runtime::Value(std::static_pointer_cast<runtime::Object>(_atlas)));
            label->setX(u * (70 + 130 * (i % 2)));
            _yuanCells.push_back(label);
        }
        auto& label = _yuanCells[i];
        // With five fates the pitch is 30, so label 3 stands in the right column at 70 + 130 = 200
        // and in the second row at 30 * 2 - 20 = 40, both in interface units.
        label->setY(u * (g * (i / 2 + 1) - 20));
        label->setText(fates[i].isObject() ? fates[i]["name"].toString() : std::string());
        // `combines` holds positions in the role's fate list and not ids, so the order of that
        // list matters.
        const bool on = std::any_of(active.begin(), active.end(), [&](const runtime::Value& v) { return v.toInt32() == i; });
        label->setColor(on ? 0xFFFFFE : 0x999999);
        // Works because the area holds nothing but these labels, in index order from 0, so its
        // child count is the next index to add.
        if (i >= _yuanSprite->numChildren())
            _yuanSprite->addChild(label);
    }
    // Labels beyond this member's fates leave the area (kept for the next member).
    while (_yuanSprite && _yuanSprite->numChildren() > n)
        _yuanSprite->removeChildAt(_yuanSprite->numChildren() - 1, false);
}

void TeamRoleCellRender::drawOpen()
{
    components::layout::build(*this, Layout::kOpen, { .atlas = _atlas, .earlier = &_card });
    // Without the picture, the strip and the fate title stay visible.
    if (!_noBody)
        return;
    if (_yuan)
        _yuan->setVisible(false);
    if (_attBg)
        _attBg->setVisible(false);
    // An open position on another player's card gets no tap listener.
    if (_isMe)
        listenTap(*_noBody);
}

void TeamRoleCellRender::updateData(const runtime::Value& data, bool redraw)
{
    if (data.isNullish())
        return;
    _data = data;
    // Without a redraw, member() already answers with the new data while the card still shows the
    // old, until the next setData.
    if (redraw)
        setData("", data);
}

void TeamRoleCellRender::removeDisExceptData()
{
    // Hides the built card and keeps its parts, so that initUI can show it again without a
    // rebuild.
    if (_bgImage)
        setVisible(false);
    VQLayerPageListRender::removeDisExceptData();
}

void TeamRoleCellRender::flatten()
{
    for (auto& cell : _cells)
        cell->flatten();
    if (_name && _bgImage) {
        // Centred again here because the plate's width can change once its picture is in. On a
        // background at x 20 and 600 wide, a plate 200 wide goes to 20 + 400 / 2 = 220.
        _name->setX(_bgImage->x() + (_bgImage->width() - _name->width()) / 2);
        // Picks up a plate that drawMember left out because its atlas was not there.
        if (!_name->parent())
            addChild(_name);
        _name->flatten();
    }
    VQLayerPageListRender::flatten();
}

void TeamRoleCellRender::dispose()
{
    // The tree disposes what it holds; these may not have joined it yet (the attributes
    // before a member, the fourth skill cell, fate labels beyond the member's list).
    auto loose = [](engine::display::DisplayObject* piece) {
        // A part with a parent is left to the tree, so it is not disposed twice. This has to run
        // before the base dispose, while the parents still show what the tree holds.
        if (piece && !piece->parent())
            piece->dispose();
    };
    for (auto& a : _attrs)
        loose(a.get());
    for (auto& label : _yuanCells)
        loose(label.get());
    loose(_cellSkill4.get());
    if (_name)
        _name->setVisible(false);
    _cells.clear();
    _yuanCells.clear();
    _rendaoCells.clear();
    _attsVec.clear();
    _name = nullptr;
    for (auto& a : _attrs)
        a = nullptr;
    // From here on member() returns null, so a late call finds no member to draw from.
    _data = runtime::Value::null();
    _atlas = nullptr;
    VQLayerPageListRender::dispose();
}

}
