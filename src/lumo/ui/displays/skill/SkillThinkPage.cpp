/*
 * Raises the level of one skill by consuming others, showing the chance and the cost first. The
 * target comes from the skill manager, and the skills to consume come through setSelectSkills or
 * the automatic choice; both store them in _skills, fill the slots and ask for the chance. The
 * reply reaches onProb, which shows it, and onThink then sends the same selection as the real
 * request, once. Replies and selections can arrive before the atlas is loaded, so the methods that
 * touch the display check for that. Changes to the built page go between unflatten and flatten.
 */
#include "lumo/ui/displays/skill/SkillThinkPage.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/ProbData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/LightGround.h"
#include "lumo/ui/components/SkillIcon.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/SkillDataManager.h"
#include "lumo/ui/data/rows/SkillRow.h"
#include "lumo/ui/displays/skill/SkillTargetBlock.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Listener.h"
#include "toolkit/data/ListCollection.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::displays::skill {

using namespace components::layout::vocabulary;
using fonts::FontSize;
using lumo::common::Constants;
using lumo::common::VQUtil;
using runtime::Value;

namespace {

// The automatic choice: from VIP 3, grades B and C only.
constexpr int32_t AUTO_VIP = 3;
// Compared with the grade's number, where apt 3 and above pass and apt 1 and 2 are kept out of the
// choice.
constexpr int32_t AUTO_LOWEST_GRADE = 3;

// Returns null while there is no data center or no skill data, so callers check it first. The
// pointer is borrowed from the center and is fetched anew for each use instead of being kept.
data::SkillDataManager* thinkManager()
{
    auto& center = components::VQToolkitControl::center();
    return center && center->skillData ? center->skillData.get() : nullptr;
}

// The frame's button skins with the page's own captions.
void captions(components::VQButton* button, const runtime::Ref<engine::textures::TextureAtlas>& atlas, const std::string& name)
{
    if (!button)
        return;
    // The pressed caption is found by suffix: "txt_think" needs a "txt_think_down" beside it in
    // the same atlas.
    button->setDefaultIcon(components::layout::image(atlas, name));
    button->setDownIcon(components::layout::image(atlas, name + "_down"));
}

}

// Places and makes the slots and the chance line. The slots form a grid of three columns, 130
// units apart across and 120 down, centred as a block of 370 by 220 units in the panel.
struct ThinkParts {
    static SkillThinkPage& page(const Ctx& c) { return c.owner<SkillThinkPage>(); }
    // For a panel at x 20 that is 600 wide, with a unit of 1, the block starts at 20 + (600 - 370)
    // / 2 = 135.
    static double blockLeft(const Ctx& c) { return c["panel"].x() + (c["panel"].width() - 370 * c.u) / 2; }
    static double blockTop(const Ctx& c) { return c["panel"].y() + (c["panel"].height() - 220 * c.u) / 2; }
    template <size_t I>
    static double slotX(const Ctx& c) { return blockLeft(c) + double(I % 3) * 130 * c.u; }
    // Slots 0 to 2 make the upper row, 3 and 4 the lower. Slot 4 thus stands 130 units right of
    // the block's left edge (4 % 3 = 1) and 120 below its top.
    template <size_t I>
    static double slotY(const Ctx& c) { return blockTop(c) + (I < 3 ? 0 : 120 * c.u); }
    template <size_t I>
    static bool bindSlot(SkillThinkPage& p, const runtime::Ref<engine::display::DisplayObject>& element)
    {
        // An element that is no VQButton leaves the slot empty and reports failure; users of _btns
        // check for that.
        auto button = std::dynamic_pointer_cast<components::VQButton>(element);
        p._btns[I] = button;
        return button != nullptr;
    }
    static runtime::Ref<engine::display::DisplayObject> slot(SkillThinkPage& p, const Ctx& c)
    {
        auto atlas = p.getAtlas("ui_skill_canwu");
        auto button = components::layout::button(atlas, "btn_add", "btn_add1");
        if (button) {
            // These offsets are for the skill picture that showSlotIcons later sets as the
            // button's icon.
            button->setIconPosition("manual");
            button->setIconOffsetX(2 * c.u);
            button->setIconOffsetY(2 * c.u);
        }
        return button;
    }
    static double chanceY(const Ctx& c)
    {
        // The chance line hangs 10 units under the target's icon, so kLayout has to be built
        // before kChance. An icon at y 255 that is 100 high gives 365 with a unit of 1; without a
        // target block the line goes to 0.
        auto* block = page(c)._target.get();
        engine::display::DisplayObject* cell = block ? block->cell() : nullptr;
        return cell ? cell->y() + cell->height() + 10 * c.u : 0;
    }
    static runtime::Ref<engine::display::DisplayObject> chanceText(const Ctx& c, double w, const char* text, const char* align)
    {
        auto field = components::layout::text(w * c.u, 40 * c.u, text, FontSize::NORMAL(), 0x442E13, true);
        field->setVAlign("top");
        field->setHAlign(align);
        field->setTouchable(false);
        return field;
    }
};

// The index is used twice, as text for the row's name and as a template argument. The callbacks
// get no index of their own, so each slot needs its own instance of them.
#define THINK_SLOT(I)                                                                                                    \
    { .name = "slot" #I, .kind = Kind::Custom, .x = ThinkParts::slotX<I>, .y = ThinkParts::slotY<I>,                   \
        .tap = &SkillThinkPage::onSlot, .bind = ThinkParts::bindSlot<I>, .make = ThinkParts::slot }

// The slots need "panel", "close" takes its x from the width of "think", and "auto" lines up with
// slots 2 and 3, filling the place after slot 4. "hint" is made only if nothing is chosen when the
// page is built, so _selectDesc can stay empty for the life of the page.
const SkillThinkPage::Row SkillThinkPage::kLayout[] = {
    { .name = "titlePanel", .kind = Kind::Custom, .y = r(130),
        .make = [](SkillThinkPage&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            auto panel = runtime::make<components::VQTitlePanel>("txt_think");
            panel->setTouchable(false);
            return panel;
        } },
    { .name = "arrow", .region = "img_up", .x = centred,
        .y = leftOfShare(1, 2, dp(60) - 30) },
    { .name = "panel", .region = "panel_bg", .x = centred,
        .y = share(1, 2, -dp(60)), .bind = to<&SkillThinkPage::_cellBg> },
    THINK_SLOT(0),
    THINK_SLOT(1),
    THINK_SLOT(2),
    THINK_SLOT(3),
    THINK_SLOT(4),
    { .name = "think", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin1",
        .down = "btn_upSkin1_down", .disabled = "btn_disabled", .x = share(1, 2, dp(40)),
        .y = fromBottom(60), .tap = &SkillThinkPage::onThink, .bind = to<&SkillThinkPage::_thinkBtn> },
    { .name = "close", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2",
        .down = "btn_upSkin2_down",
        .x = [](const Ctx& c) { return c.W / 2 - c["think"].width() - VQUtil::numberDPITrans(40); },
        .y = alignTop("think"), .tap = &SkillThinkPage::onClose, .bind = to<&SkillThinkPage::_closeBtn> },
    { .name = "auto", .kind = Kind::Button, .region = "btn_auto", .down = "btn_auto_down",
        .x = alignLeft("slot2", 35), .y = alignTop("slot3"), .tap = &SkillThinkPage::onAuto,
        .bind = to<&SkillThinkPage::_btnAuto> },
    { .name = "target", .kind = Kind::Custom, .bind = to<&SkillThinkPage::_target>,
        .make = [](SkillThinkPage& p, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // _data may be null here; the block then shows an empty target.
            return runtime::make<SkillTargetBlock>(p._data, p._poolid, p.getAtlas("ui_skill_canwu"), SkillTargetBlock::THINK);
        } },
    { .name = "hint", .kind = Kind::Custom, .x = [](const Ctx& c) { return (c.W - 7 * FontSize::NORMAL()) / 2; },
        .y = below("panel", 15),
        .when = [](const Ctx& c) { return !ThinkParts::page(c).chosen(); }, .bind = to<&SkillThinkPage::_selectDesc>,
        .make = [](SkillThinkPage&, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            auto field = components::layout::text(300 * c.u, 40 * c.u, "请选择消耗的技能", FontSize::NORMAL(), components::kOnLightGround, true);
            field->setVAlign("top");
            field->setHAlign("left");
            field->setTouchable(false);
            return field;
        } },
};

// Kept apart from kLayout because these rows are built only once there is a selection or a chance
// to show. Their texts are placeholders until onProb fills them in.
const SkillThinkPage::Row SkillThinkPage::kChance[] = {
    { .name = "percent", .kind = Kind::Custom, .x = share(1, 2, -320), .y = ThinkParts::chanceY,
        .bind = to<&SkillThinkPage::_txtPercent>,
        .make = [](SkillThinkPage&, const Ctx& c) { return ThinkParts::chanceText(c, 300, "成功概率：0%", "right"); } },
    { .name = "needCaption", .kind = Kind::Custom, .x = share(1, 2, 20), .y = ThinkParts::chanceY,
        .bind = to<&SkillThinkPage::_txtNeedCaption>,
        .make = [](SkillThinkPage&, const Ctx& c) { return ThinkParts::chanceText(c, 200, "需：", "left"); } },
    { .name = "need", .kind = Kind::Custom, .x = alignLeft("needCaption", 60),
        .y = ThinkParts::chanceY, .bind = to<&SkillThinkPage::_txtNeed>,
        .make = [](SkillThinkPage&, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            // The label font may not be there, in which case the label gets an empty font name.
            auto font = fonts::FontManager::labelFont();
            auto label = runtime::make<components::VQIconLabel>(200 * c.u, FontSize::NORMAL(), 0x442E13, font ? font->name() : std::string());
            label->setIcon("silver", Value("ICON"));
            label->setText("0");
            return label;
        } },
};

SkillThinkPage::SkillThinkPage() : UIWindow(1)
{
    // Pictures from the pool finish loading after the page has been flattened, so the listener
    // flattens it again to take them in.
    _poolid = bag().pool(runtime::listener(this, &SkillThinkPage::imgFlatten));
    forward(ClientDataType::SKILL_THINK_PRO_DATA, &SkillThinkPage::onProb);
    forward(ClientDataType::SKILL_DATA, &SkillThinkPage::onSkillData);
}

void SkillThinkPage::initialize()
{
    UIWindow::initialize();
    // The target is read before the atlas load starts, so initUI finds it in place. Anything but
    // an object becomes null, which the request methods take as having no target.
    if (auto* skills = thinkManager())
        _data = skills->selectThinkSkill.isObject() ? skills->selectThinkSkill : Value::null();
    addAtlas("ui_skill_canwu");
    loadAtlas();
}

void SkillThinkPage::initUI()
{
    UIWindow::initUI();
    components::layout::Options options;
    options.atlas = getAtlas("ui_skill_canwu");
    components::layout::build(*this, kLayout, options);
    captions(_thinkBtn.get(), options.atlas, "txt_think");
    captions(_closeBtn.get(), options.atlas, "txt_close");
    // Without a selection the think button is off and the automatic choice is offered; with one it
    // is the other way round.
    if (_thinkBtn)
        _thinkBtn->setIsEnabled(chosen());
    if (_btnAuto)
        _btnAuto->setVisible(!chosen());
    showSlotIcons();
    // Serves a selection that was handed over before the page was built: setSelectSkills only
    // stored it then, and its chance is asked for here.
    if (chosen()) {
        initSkillPer();
        requestChance();
    }
    // Comes last, after the icons and the chance rows have been added.
    flatten();
}

void SkillThinkPage::initSkillPer()
{
    // The percent field doubles as the mark that the rows exist. Both initUI and onProb call this,
    // and a second build would lay a second set over the first.
    if (_txtPercent)
        return;
    components::layout::Options options;
    options.atlas = getAtlas("ui_skill_canwu");
    components::layout::build(*this, kChance, options);
}

void SkillThinkPage::showSlotIcons()
{
    // Stops at the shorter of the slots and the selection: with three skills, slots 0 to 2 get an
    // icon and the others are left as they are.
    for (size_t i = 0; i < SLOTS && i < _skills.size(); ++i) {
        if (!_btns[i])
            continue;
        auto row = _skills[i].as<data::rows::SkillRow>();
        // An entry that is not a skill row still gets an icon, made with skill id 0.
        auto icon = runtime::make<components::SkillIcon>(row ? row->skill_id : 0, _poolid, 1.0);
        _btns[i]->setDefaultIcon(icon);
        _slotIcons[i] = runtime::Ref<engine::display::DisplayObject>(icon);
    }
}

Value SkillThinkPage::consumes() const
{
    Value uids = Value::newArray();
    for (const auto& skill : _skills) {
        auto row = skill.as<data::rows::SkillRow>();
        // One entry goes in for each chosen skill, in slot order. A missing row or uid gives an
        // empty string, so the array stays as long as the selection.
        uids.push(Value(row ? row->uid.value_or("") : std::string()));
    }
    return uids;
}

// Asks for the chance and cost of the current selection without consuming anything; the answer
// comes back through onProb. It needs the manager, a target and at least one chosen skill.
void SkillThinkPage::requestChance()
{
    auto* skills = thinkManager();
    if (!skills || !_data.isObject() || !chosen())
        return;
    skills->requestLevelUpProb(_data["teamMember"].toInt32(), _data["memberPos"].toInt32(),
        _data["uid"].isNullish() ? std::string() : _data["uid"].toString(), consumes());
}

void SkillThinkPage::setSelectSkills(const std::vector<Value>& skills)
{
    // Skills beyond the number of slots are dropped, and the minimum keeps the end iterator inside
    // a shorter vector.
    _skills.assign(skills.begin(), skills.begin() + std::min(skills.size(), SLOTS));
    if (!atlasLoadComplete() || !_thinkBtn)
        return; // the build shows them and asks for their chance
    if (!chosen())
        return;
    unflatten();
    showSlotIcons();
    // A new selection does not switch the button on again once a comprehension has been sent.
    _thinkBtn->setIsEnabled(!_sent);
    // A selection handed to a page already built asks for its chance too.
    requestChance();
    flatten();
}

void SkillThinkPage::onProb(const Value& data)
{
    // Data of another type, or a reply that comes before the atlas, is dropped.
    auto prob = data.as<net::data::player::ProbData>();
    if (!prob || !atlasLoadComplete())
        return;
    unflatten();
    // The rows are missing if the page was built without a selection, as before an automatic
    // choice, so they are made before being filled.
    initSkillPer();
    // A prob of 35 is shown as "成功概率：35%"; the number is taken as a whole percentage.
    if (_txtPercent)
        _txtPercent->setText("成功概率：" + std::to_string(prob->prob) + "%");
    if (_txtNeed)
        _txtNeed->setText(std::to_string(prob->yinbi));
    // A chance means that skills are chosen, so the request to choose some and the automatic
    // button both go.
    if (_selectDesc)
        _selectDesc->setVisible(false);
    if (_btnAuto)
        _btnAuto->setVisible(false);
    flatten();
}

void SkillThinkPage::onSkillData(const Value& data)
{
    if (data.isNullish())
        return;
    auto* skills = thinkManager();
    // The incoming data serves only as a signal. The new level and attribute are read from the
    // manager's selected skill, and only while the page is on the stage with its target block
    // built.
    if (inStage && atlasLoadComplete() && _target && skills && skills->selectThinkSkill.isObject()) {
        unflatten();
        _target->showLevel(skills->selectThinkSkill["level"].toInt32());
        const Value& attr = skills->selectThinkSkill["attr"];
        _target->showAttr(attr.isNullish() ? std::string("0") : attr.toString());
    }
    flatten();
}

void SkillThinkPage::onThink()
{
    auto* skills = thinkManager();
    // Ignores the tap without a selection, a target or a manager, and also once a request is out.
    if (!chosen() || _sent || !skills || !_data.isObject())
        return;
    // One comprehension per tap sequence: the reply moves on to the result page.
    _sent = true;
    // The button goes off at once, without waiting for the reply; _sent keeps the later enabling
    // steps from turning it back on.
    if (_thinkBtn)
        _thinkBtn->setIsEnabled(false);
    // Passes the same four values as requestChance, so the consumed skills are named in the same
    // way as for the chance.
    skills->requestLevelUp(_data["teamMember"].toInt32(), _data["memberPos"].toInt32(),
        _data["uid"].isNullish() ? std::string() : _data["uid"].toString(), consumes());
}

void SkillThinkPage::onClose()
{
    // Goes back to the page recorded in the manager; without a manager the page stays open.
    if (auto* skills = thinkManager())
        hub()->ui()->swapPage(skills->thinkFromPage);
}

void SkillThinkPage::onAuto()
{
    // VIP 3 passes and VIP 2 gets the notice, as does a player whose data is not there.
    auto& player = center()->player;
    if (player && player->vip >= AUTO_VIP)
        onAutonHand();
    else
        hub()->addSystemNotice("达到VIP3可享受此功能。");
}

// Filled and empty slots lead to the same page, and the tap does not pass on which slot it was.
void SkillThinkPage::onSlot()
{
    hub()->ui()->swapPage("02010302");
}

// Picks skills to consume from the bag: filters by grade and team member, sorts the least
// developed to the front, and keeps as many as there are slots.
void SkillThinkPage::onAutonHand()
{
    auto* skills = thinkManager();
    if (!skills || !_data.isObject())
        return;
    // Without a stored bag this call only asks for one and ends with no choice made; a later tap
    // finds the bag once it is stored.
    Value bag = storedValue(ClientDataType::SKILL_BAG_DATA);
    if (bag.isNullish()) {
        skills->requestOpenBag();
        return;
    }
    std::string uid = _data["uid"].isNullish() ? std::string() : _data["uid"].toString();
    auto rows = skills->getSkillLevelUpListData(uid, bag, _poolid, true);
    std::vector<Value> kept;
    Value all = rows ? rows->data() : Value::null();
    for (size_t i = 0; all.isArray() && i < all.length(); ++i) {
        auto row = all[i].as<data::rows::SkillRow>();
        // Rows whose teamMember is not -1 are left out, so the automatic choice does not consume a
        // skill tied to a team member.
        if (row && row->apt.toNumber() >= AUTO_LOWEST_GRADE && row->teamMember == -1)
            kept.push_back(all[i]);
    }
    // Lower levels come first, and within a level the higher grade number. Level 2 apt 4, level 1
    // apt 3 and level 1 apt 4 end up as 1/4, 1/3, 2/4. Full ties keep the order of the list.
    std::stable_sort(kept.begin(), kept.end(), [](const Value& a, const Value& b) {
        // The unchecked casts hold because the loop above kept only values that converted to
        // SkillRow.
        const auto& x = static_cast<const data::rows::SkillRow&>(*a.instance());
        const auto& y = static_cast<const data::rows::SkillRow&>(*b.instance());
        if (x.level != y.level)
            return x.level < y.level;
        return x.apt.toNumber() > y.apt.toNumber();
    });
    // Cut only after sorting, so that the skills given up are the first in that order and not
    // simply the first in the bag.
    if (kept.size() > SLOTS)
        kept.resize(SLOTS);
    // With nothing suitable the earlier selection stays untouched.
    if (kept.empty()) {
        hub()->addSystemNotice("您已没有B和C级技能，请手动选择！");
        return;
    }
    _skills = kept;
    unflatten();
    showSlotIcons();
    if (_thinkBtn)
        _thinkBtn->setIsEnabled(!_sent);
    // The hint and the automatic button stay until the reply arrives, since onProb is what hides
    // them.
    requestChance();
    flatten();
}

void SkillThinkPage::imgFlatten()
{
    // The pool may call back before the page is built; initUI flattens at its end, so nothing is
    // lost by skipping it here.
    if (atlasLoadComplete())
        flatten();
}

}
