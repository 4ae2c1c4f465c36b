/*
 * Draws one row of the war list from a script record whose state picks its shape: 1 a chapter
 * header, 2 a mission, 3 a meal, 4 the bare background. setItem leads to drawView, which builds
 * the background first, because the other row tables place themselves by "bg". A selected mission
 * also opens a panel with its gains and the quick battle, whose cool-down is read from the shared
 * war data on a timer. Taps become server requests, pop-ups or notices, and the guide can point at
 * the row's button.
 */
#include "lumo/ui/displays/war/WarListCell.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/TimerManager.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/QuestProcessor.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/EquipIcon.h"
#include "lumo/ui/components/MobHeadCell.h"
#include "lumo/ui/components/SkillIcon.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/displays/pop/QuestTimePopWindow.h"
#include "lumo/ui/displays/war/WarPage.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "runtime/utils/Timing.h"
#include "toolkit/controls/ScrollContainer.h"
#include "toolkit/layout/SpacedLayout.h"

namespace lumo::ui::displays::war {

using components::VQButton;
using namespace components::layout::vocabulary;
using lumo::common::Constants;
using runtime::Value;

namespace {

constexpr double kGap = 14;
constexpr const char* kMealText = "大火腿肉，肥而不腻\r美味可口，吃了会恢\r复10点体力";

WarListCell& cell(const Ctx& c) { return c.owner<WarListCell>(); }
// Dereferenced without a test, so a table that uses it may be built only while the background
// stands; drawQuestInfo and drawLaMianView return early without one.
engine::display::DisplayObject& bgOf(const Ctx& c) { return *cell(c).background(); }

// The read-only way to the shared war data, used for the cool-down; null before there is a data
// center.
const lumo::ui::data::WarDataManager* warData()
{
    const auto& center = components::VQToolkitControl::center();
    return center ? center->warData.get() : nullptr;
}

// The writable way to the same data, for choosing a mission and asking for its fight.
lumo::ui::data::WarDataManager* war()
{
    const auto& center = components::VQToolkitControl::center();
    return center ? center->warData.get() : nullptr;
}

const lumo::net::data::player::PlayerData* player()
{
    const auto& center = components::VQToolkitControl::center();
    return center ? center->player.get() : nullptr;
}

// The row's button at its right end, centred on the background; the meal row's sits nearer.
double buttonX(const Ctx& c)
{
    // With u at 1, a background at 0 that is 600 wide and a button 100 wide, the meal's button
    // lands at 490 and a mission's at 480.
    const double inset = (cell(c).field("state") == 3 ? 10 : 20) * c.u;
    return bgOf(c).x() + bgOf(c).width() - c.it().width() - inset;
}

// The star grade above the button.
double starX(const Ctx& c)
{
    auto& button = *cell(c).button();
    // Half the difference in width, cut to a whole number: a button of 101 and a star of 60 give
    // 20. The button must be built before the star, as its row order ensures.
    return button.x() + runtime::ecma::toInt32((button.width() - c.it().width()) / 2);
}
double starY(const Ctx& c) { return cell(c).button()->y() - 25 * c.u; }

// The drop table is keyed by the mission's mobid, not by the mission's own id.
Value dropOf(const WarListCell& self) { return lumo::common::dat::DatTool::getDatObj("Drop", Value(self.field("mobid"))); }

runtime::Ref<engine::display::DisplayObject> iconLabel(const char* icon, int32_t value)
{
    auto label = runtime::make<components::VQIconLabel>(100, fonts::FontSize::NORMAL(), 0x442E13);
    label->setIcon(icon, Value(GameUI::atlas_icon));
    label->setText(std::to_string(value));
    return label;
}

// 7 becomes "07" and 12 stays "12", for the minutes and seconds of the cool-down.
std::string twoDigits(int32_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}

// The chapter header: its description over the title picture.
const WarListCell::Row WarListCell::kHeader[] = {
    { .name = "title", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .hAlign = "left", .vAlign = "center",
        .width = int32(widthOf("bg", -60)), .height = int32(heightOf("bg", -20)), .x = alignLeft("bg", 38), .y = 8,
        .bind = to<&WarListCell::_title> },
};

// A mission's collapsed row; the star grade and the button follow the mission's `star`.
const WarListCell::Row WarListCell::kMission[] = {
    { .name = "head", .kind = Kind::Custom, .x = alignLeft("bg", 10), .y = below("bg", -120), .bind = to<&WarListCell::_icon>,
        .make = [](WarListCell& self, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // The id is converted as unsigned here, not through field(), which would turn a value
            // above 2147483647 negative.
            return runtime::make<components::MobHeadCell>(runtime::ecma::toUint32(self._data["mobid"].toNumber()),
                self.field("poolid"), self.field("bossLevel"));
        } },
    { .name = "title", .kind = Kind::Text, .size = fonts::FontSize::H2, .hAlign = "left", .width = 300,
        .height = int32(heightOf("bg")),
        .x = rightOf("head", 15), .y = centreY("bg"),
        .bind = to<&WarListCell::_title> },
    { .name = "start", .kind = Kind::Button, .region = "qe_ui_btn_warstart", .icon = "qe_ui_text_warstart", .x = buttonX,
        .y = centreY("bg"), .when = [](const Ctx& c) { return cell(c).star() >= 0; }, .tap = &WarListCell::onStart, .bind = to<&WarListCell::_btn> },
    { .name = "locked", .kind = Kind::Button, .region = "qe_ui_btn_wardisabel", .x = buttonX, .y = centreY("bg"),
        .when = [](const Ctx& c) { return cell(c).star() < 0; }, .tap = &WarListCell::onStart, .bind = to<&WarListCell::_btn> },
    { .name = "star1", .region = "qe_ui_icon_star1", .x = starX, .y = starY, .when = [](const Ctx& c) { return cell(c).star() == 1; },
        .bind = to<&WarListCell::_star> },
    { .name = "star2", .region = "qe_ui_icon_star2", .x = starX, .y = starY, .when = [](const Ctx& c) { return cell(c).star() == 2; },
        .bind = to<&WarListCell::_star> },
    { .name = "star3", .region = "qe_ui_icon_star3", .x = starX, .y = starY, .when = [](const Ctx& c) { return cell(c).star() >= 3; },
        .bind = to<&WarListCell::_star> },
};

// The two conditions exclude each other, so exactly one picture is built, and both bind to _icon.
// That lets the meal's text stand beside it without knowing which one it is.
const WarListCell::Row WarListCell::kMealPicture[] = {
    { .name = "meal", .region = "huotuorou", .x = alignLeft("bg", -20), .y = components::layout::r(-10),
        .when = [](const Ctx& c) { return cell(c)._data["caneat"].toBoolean(); }, .bind = to<&WarListCell::_icon> },
    { .name = "mealOff", .region = "huotuorou_disabled", .x = alignLeft("bg", -20),
        .y = components::layout::r(-10), .when = [](const Ctx& c) { return !cell(c)._data["caneat"].toBoolean(); },
        .bind = to<&WarListCell::_icon> },
};

// The text takes its x from _icon, so drawMealPicture has to run before this table is built.
const WarListCell::Row WarListCell::kMeal[] = {
    { .name = "title", .kind = Kind::Text, .text = kMealText, .size = fonts::FontSize::NORMAL, .color = 0xEDE4D1, .hAlign = "left",
        .width = 260, .height = int32(heightOf("bg")),
        .x = [](const Ctx& c) { return cell(c).icon()->x() + cell(c).icon()->width() + 5 * c.u; }, .y = centreY("bg"),
        .bind = to<&WarListCell::_title> },
    { .name = "eat", .kind = Kind::Button, .region = "btn_eat", .down = "btn_eat_down", .disabled = "btn_eat_disabled",
        .x = buttonX, .y = centreY("bg"), .tap = &WarListCell::onEat, .bind = to<&WarListCell::_btn> },
};

// The expanded panel of a mission: the panel picture under the cell's row, its texts in the
// content view below the picture's top.
const WarListCell::Row WarListCell::kPanel[] = {
    { .name = "extendBg", .region = "17", .scale = rw(2), .x = alignLeft("bg"),
        .y = components::layout::r(30), .bind = to<&WarListCell::_extendBg> },
    { .name = "content", .kind = Kind::Control, .x = alignLeft("extendBg"),
        .y = alignTop("extendBg", r(50)), .touchable = true, .bind = to<&WarListCell::_contentView> },
    { .name = "desc", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0x442E13, .hAlign = "left", .vAlign = "top",
        .width = int32(widthOf("extendBg", px(-50))), .height = components::layout::px(150),
        .x = rw(10), .y = components::layout::r(35), .parent = "content" },
    { .name = "tili", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .hAlign = "left", .vAlign = "top", .width = 200, .height = 40,
        .x = rw(10), .y = components::layout::r(130), .parent = "content" },
    { .name = "count", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .hAlign = "left", .vAlign = "top", .width = 300,
        .height = 40, .x = rw(165), .y = components::layout::r(130), .parent = "content", .bind = to<&WarListCell::_countTxt> },
    { .name = "advice", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .hAlign = "left", .vAlign = "top", .width = 200,
        .height = 40, .x = rw(420), .y = components::layout::r(130), .parent = "content" },
    { .name = "gains", .kind = Kind::Text, .text = "胜利获得：", .size = fonts::FontSize::NORMAL, .hAlign = "left", .vAlign = "top",
        .width = 200, .height = 40, .x = rw(10), .y = components::layout::r(180), .parent = "content" },
};

// The quick battle: its button and the cool-down button share a place; the label above them.
const WarListCell::Row WarListCell::kSuZhan[] = {
    { .name = "suzhan", .kind = Kind::Button, .region = "suzhan_normal_btn", .down = "suzhan_down_btn",
        .disabled = "suzhan_disable_btn",
        .x = [](const Ctx& c) { return cell(c)._extendBg->x() + cell(c)._extendBg->width() - c.it().width() - 30 * c.u
                                     - cell(c)._contentView->x(); },
        .y = [](const Ctx& c) { return cell(c)._extendBg->y() + cell(c)._extendBg->height() - c.it().height() - 100 * c.u
                                     - cell(c)._contentView->y(); },
        .parent = nullptr, .tap = &WarListCell::onSuZhan, .bind = to<&WarListCell::_suzhanBtn> },
    { .name = "killCd", .kind = Kind::Button, .region = "suzhan_disable_btn", .x = alignLeft("suzhan"),
        .y = alignTop("suzhan"), .tap = &WarListCell::onKillCd, .bind = to<&WarListCell::_killCdBtn> },
    { .name = "suzhanTxt", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0xFFFFFE, .hAlign = "center",
        .vAlign = "bottom", .width = 200, .height = 45, .x = alignLeft("suzhan"),
        .y = alignTop("suzhan", -45), .bind = to<&WarListCell::_suzhanTxt> },
};

// The background picture takes the cell's taps: everything drawn over it is untouchable.
const WarListCell::Row WarListCell::kBackground[] = {
    { .name = "bg", .regionOf = [](const Ctx& c) { return cell(c)._data["bg"].toString(); }, .scaleX = rw(1),
        .scaleY = components::layout::r(1), .x = centred, .at = 0,
        .touchable = true, .bind = to<&WarListCell::_bg> },
};

// The mission's gains in the expanded panel; the chance line only when it drops items.
const WarListCell::Row WarListCell::kRewards[] = {
    { .name = "exp", .kind = Kind::Custom, .x = rw(160), .y = components::layout::r(185),
        .make = [](WarListCell& self, const Ctx&) { return iconLabel("icon_exp", dropOf(self)["exp"].toInt32()); } },
    { .name = "silver", .kind = Kind::Custom, .x = rw(316), .y = components::layout::r(166),
        .make = [](WarListCell& self, const Ctx&) { return iconLabel("icon_silver", dropOf(self)["money"].toInt32()); } },
    { .name = "chance", .kind = Kind::Text, .text = "有几率获得：", .size = fonts::FontSize::NORMAL, .hAlign = "left",
        .vAlign = "top", .width = 200, .height = 40, .x = rw(10), .y = components::layout::r(230),
        .when = [](const Ctx& c) {
            // One item with a nonzero id is enough: ids 0 and 0 give no line, 0 and 501 give one.
            // Items that are not an array count as none.
            const Value items = dropOf(cell(c))["items"];
            for (uint32_t i = 0; items.isArray() && i < items.length(); ++i) {
                if (items[i]["itemid"].toInt32() != 0)
                    return true;
            }
            return false;
        } },
};

// One item the mission may drop, in the chance line's row.
const WarListCell::Row WarListCell::kReward[] = {
    { .name = "reward", .kind = Kind::Custom, .x = [](const Ctx& c) { return (160 + 110 * cell(c)._shownRewards) * c.rw; },
        .y = components::layout::r(230), .make = [](WarListCell& self, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // The row has no argument of its own, so drawRewards leaves the id in _rewardId, and
            // the column in _shownRewards, before each build.
            const int32_t id = self._rewardId;
            const char* kind = lumo::common::enum_::ItemType::getItemTypeByItemid(id);
            const bool skill = kind && std::string(kind) == "Skill";
            runtime::Ref<components::VQCell> icon;
            if (skill)
                icon = runtime::make<components::SkillIcon>(id, self.field("poolid"));
            else
                icon = runtime::make<components::EquipIcon>(id, self.field("poolid"));
            // Skills are looked up in their own table; for other items the id decides the table,
            // and an id without one falls back to showing the number.
            const char* table = skill ? "Skill" : lumo::common::enum_::ItemType::getDatTypeByItemid(id);
            const Value record = table ? lumo::common::dat::DatTool::getDatObj(table, Value(id)) : Value();
            // A reward without a record shows its id, never "undefined".
            icon->setText(record.isObject() && record["name"].isString() ? record["name"].toString() : std::to_string(id));
            return icon;
        } },
};

WarListCell::WarListCell() = default;

WarListCell::~WarListCell() = default;

// Reads 0 both for a missing key and before any record is set, so a caller cannot tell absent from
// zero.
int32_t WarListCell::field(const char* key) const { return _data.isObject() ? _data[key].toInt32() : 0; }

// Below 0 the mission is locked, 0 is open without a grade, and 1 or more is the grade, with 3 and
// above drawn as three stars.
int32_t WarListCell::star() const { return field("star"); }

// The list is held weakly, and the bare pointer given out does not keep it alive: test it for null
// and use it at once, without storing it.
toolkit::controls::ScrollContainer* WarListCell::owner() const { return _owner.lock().get(); }

void WarListCell::setOwner(const runtime::Ref<toolkit::controls::ScrollContainer>& owner) { _owner = owner; }

// Objects compare by identity, so the same record handed in again is not redrawn even if its
// contents have changed. That is why setBtnEnabled and refreshQuestTime update the drawn pieces
// themselves. A record with state 0, or with none, leaves the row as it was.
void WarListCell::setItem(const runtime::Value& item)
{
    if (item.strictEquals(_data) || !item.isObject() || item["state"].toInt32() == 0)
        return;
    drawView(item);
}

// An open panel reaches below the row, so its bottom edge is the height. A collapsed mission has a
// fixed height, and other shapes follow their background, or 0 while there is none. Both the flag
// and the picture are tested, since a locked mission can be selected without having a panel.
double WarListCell::height()
{
    if (_isSelected && _extendBg)
        return _extendBg->y() + _extendBg->height();
    if (field("state") == 2)
        return COLLAPSED_HEIGHT * Constants::uiScale();
    return _bg ? _bg->height() : 0;
}

void WarListCell::drawView(const runtime::Value& item)
{
    // The panel belongs to the old record, so it goes before _data is replaced.
    clearExtendView();
    // A record without an atlas keeps the one from before.
    if (auto atlas = item["atlas"].as<engine::textures::TextureAtlas>())
        _atlas = atlas;
    // The old record is kept long enough to tell whether the background and the state have
    // changed.
    const Value previous = _data;
    _data = item;
    drawBackground(previous);
    const int32_t state = item["state"].toInt32();
    // Within the same state the title survives, and drawDesc only sets its text again.
    if ((previous.isObject() ? previous["state"].toInt32() : 0) != state)
        components::layout::drop(_title);
    switch (state) {
    case 1: drawDesc(); break;
    case 2: drawQuestInfo(); break;
    case 3: drawLaMianView(); break;
    case 4: drawOtherView(); break;
    default: break;
    }
    // The button has just been rebuilt, so a guide asked for earlier is pointed at the new one.
    if (_btn && _showGuide)
        drawGuideView();
    flatten();
}

void WarListCell::drawBackground(const runtime::Value& previous)
{
    if (!_data["bg"].isString() || !_atlas)
        return;
    // An unchanged picture name keeps the background, and with it _backdrop stays valid.
    if (_bg && previous.isObject() && previous["bg"].strictEquals(_data["bg"]))
        return;
    components::layout::drop(_bg);
    // The result is stored because later tables get it as their earlier rows; that is how they
    // resolve "bg" without building it again.
    _backdrop = components::layout::build(*this, kBackground, { .atlas = _atlas });
}

void WarListCell::drawDesc()
{
    clearQuestView();
    if (!_bg)
        return;
    if (!_title)
        components::layout::build(*this, kHeader, { .atlas = _atlas, .earlier = &_backdrop });
    if (_title) {
        _title->setText(_data["title"].isString() ? _data["title"].toString() : "");
        _title->setTouchable(false);
    }
}

// Rebuilds the whole row, title included, since the button and the star depend on the mission's
// star value. The gold icon goes on only for an open mission whose challengeTimes is really a
// number: a missing count would read as 0 and, with a limit of 0, look used up.
void WarListCell::drawQuestInfo()
{
    clearQuestView();
    components::layout::drop(_title);
    if (!_bg)
        return;
    components::layout::build(*this, kMission, { .atlas = _atlas, .earlier = &_backdrop });
    if (_title)
        _title->setText(_data["missionName"].isString() ? _data["missionName"].toString() : "");
    // The day's challenges are used up: a reset costs gold.
    if (_btn && star() >= 0 && field("challengeTimes") >= field("challenge") && _data["challengeTimes"].isNumber())
        _btn->setDefaultIcon(lumo::common::VQUtil::getImage("icon_gold", Value(GameUI::atlas_icon)));
    // drawView has already removed the panel; this brings the flag and the countdown into line
    // with that. It returns at once for a row that was not selected.
    setIsSelected(false);
}

// Shared by the first drawing and by setBtnEnabled: the old picture is dropped, and caneat picks
// the new one.
void WarListCell::drawMealPicture()
{
    components::layout::drop(_icon);
    components::layout::build(*this, kMealPicture, { .atlas = _atlas, .earlier = &_backdrop });
}

void WarListCell::drawLaMianView()
{
    clearQuestView();
    if (!_bg)
        return;
    drawMealPicture();
    components::layout::drop(_title);
    components::layout::build(*this, kMeal, { .atlas = _atlas, .earlier = &_backdrop });
    if (_btn)
        _btn->setIsEnabled(_data["caneat"].toBoolean());
}

void WarListCell::drawOtherView()
{
    clearQuestView();
    components::layout::drop(_title);
}

// Drops the parts that belong to one shape of the row. The title is left to the callers, because a
// header may reuse it.
void WarListCell::clearQuestView()
{
    components::layout::drop(_icon);
    components::layout::drop(_star);
    components::layout::drop(_btn);
}

// The texts and buttons sit inside the content view and go with it, so only their handles are
// cleared. A null _suzhanTxt is what tells updateSuZhan and updateLeftTime that there is nothing
// to update.
void WarListCell::clearExtendView()
{
    components::layout::drop(_extendBg);
    components::layout::drop(_contentView);
    _countTxt = nullptr;
    _suzhanBtn = nullptr;
    _killCdBtn = nullptr;
    _suzhanTxt = nullptr;
}

void WarListCell::setIsSelected(bool value)
{
    if (value == _isSelected)
        return;
    // Set before the early return, so a locked mission or another kind of row remembers the choice
    // though nothing opens. It also has to be set before the steps below, as height() and
    // scrollAfterToggle read it.
    _isSelected = value;
    if (field("state") != 2 || star() < 0)
        return;
    if (value) {
        expand();
    } else {
        clearExtendView();
        stopCountdown();
    }
    flatten();
    // The row's height has changed by now, so it is put back into the list before the scroll
    // position is worked out from its neighbours.
    reorderInOwner();
    scrollAfterToggle();
}

void WarListCell::expand()
{
    auto built = components::layout::build(*this, kPanel, { .atlas = _atlas, .earlier = &_backdrop });
    if (!_extendBg || !_contentView)
        return;
    // The panel picture goes to the bottom of the drawing order, so the row covers its upper part.
    setChildIndex(_extendBg.get(), 0);
    // Rows without a handle of their own are found by name in the build's result; a name that is
    // absent or is not a text is passed over.
    auto text = [&](const char* name, const std::string& value) {
        if (auto field = std::dynamic_pointer_cast<engine::text::TextField>(built[name]))
            field->setText(value);
    };
    text("desc", _data["missionDesc"].isString() ? _data["missionDesc"].toString() : "");
    text("tili", "体力消耗：" + std::to_string(field("tili")));
    text("advice", "建议等级：" + std::to_string(field("adviceLevel")));
    drawRewards();
    // Has to come before updateSuZhan, which returns at once unless this has built the quick
    // battle's label.
    showSuZhanBtn();
    if (_countTxt)
        _countTxt->setText("今日挑战次数：" + std::to_string(field("challengeTimes")) + "/" + std::to_string(field("challenge")));
    const auto* data = warData();
    // The empty text leaves the count line just written; only the cool-down and the buttons are
    // brought up to date.
    updateSuZhan(data ? data->suZhanLeft() : 0, "");
}

void WarListCell::drawRewards()
{
    const Value drop = dropOf(*this);
    if (!drop.isObject() || !_contentView)
        return;
    const components::layout::Options inContent { .root = _contentView.get() };
    // Rooted in the content view, so the gains move and vanish with the panel.
    components::layout::build(*this, kRewards, inContent);
    const Value items = drop["items"];
    // Counts the items drawn, not those read, so empty entries leave no gap: ids 0, 501, 0, 502
    // land at 160 and 270, each times rw.
    _shownRewards = 0;
    for (uint32_t i = 0; items.isArray() && i < items.length(); ++i) {
        _rewardId = items[i]["itemid"].toInt32();
        if (_rewardId == 0)
            continue;
        components::layout::build(*this, kReward, inContent);
        ++_shownRewards;
    }
}

// Takes the row out of the list and puts it back at the same index. A row that has no list, or is
// not among its children, is left alone.
void WarListCell::reorderInOwner()
{
    auto* owner = this->owner();
    if (!owner)
        return;
    const int32_t count = owner->numChildren();
    int32_t index = -1;
    for (int32_t i = 0; i < count; ++i) {
        if (owner->getChildAt(i).get() == this) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return;
    // A strong reference held across the removal, when the list may let go of its own.
    auto self = std::static_pointer_cast<engine::display::DisplayObject>(selfRef());
    owner->removeChild(self);
    // The count is one lower after the removal: the last of five rows has index 4, four remain,
    // and 4 still means the end.
    owner->addChildAt(self, std::clamp(index, 0, owner->numChildren()));
}

void WarListCell::scrollAfterToggle()
{
    auto* owner = this->owner();
    // Only a mission with a star grade scrolls the list; an open one without a grade expands in
    // place.
    if (!owner || star() <= 0)
        return;
    if (_isSelected) {
        int32_t index = -1;
        for (int32_t i = 0; i < owner->numChildren(); ++i)
            if (owner->getChildAt(i).get() == this)
                index = i;
        // Scrolls to the bottom edge of the row above, which puts this one at the top: a neighbour
        // at 300 with a height of 120 gives 420. The first row has no neighbour and leaves the
        // position alone.
        if (index > 0) {
            auto before = owner->getChildAt(index - 1);
            owner->setVerticalScrollPosition(before->y() + before->height());
        }
    } else if (y() + WarPage::ListHeight > WarPage::ListMaxHeight) {
        // Keeps the view from resting past the list's end once the panel is gone. If ListHeight
        // were 600 and ListMaxHeight 1000, a row at 500 would set the position to 400.
        owner->setVerticalScrollPosition(WarPage::ListMaxHeight - WarPage::ListHeight);
    }
    owner->setHorizontalScrollPosition(0);
}

void WarListCell::showSuZhanBtn()
{
    const auto* who = player();
    // The quick battle needs a player of level 6 or more and a mission that already has a star.
    // Otherwise its handles stay null and the panel does without it.
    if (!who || who->level < 6 || star() <= 0 || !_contentView || !_extendBg)
        return;
    components::layout::build(*this, kSuZhan, { .atlas = _atlas, .root = _contentView.get() });
}

int32_t WarListCell::getSuZhanCount() const
{
    const auto* who = player();
    const int32_t stamina = who ? who->tili : 0;
    // The smallest of the day's remaining challenges, 10 and the player's stamina: 10 allowed, 3
    // used and 5 stamina give 5. Without a player it is at most 0, and it can fall below zero, so
    // callers compare with 1 or 0 and not for equality.
    return std::min({ field("challenge") - field("challengeTimes"), 10, stamina });
}

// Switches the panel between waiting and ready. From a cool-down of 1 up, the reset button
// replaces the battle button and the timer writes the label; below that the timer stops and the
// label shows how many battles one tap will run. An empty countText leaves the count line alone.
void WarListCell::updateSuZhan(int32_t cd, const std::string& countText)
{
    if (!_suzhanTxt)
        return;
    _totalTime = cd;
    if (cd >= 1) {
        if (_suzhanBtn)
            _suzhanBtn->setVisible(false);
        if (_killCdBtn)
            _killCdBtn->setVisible(true);
        _startTime = runtime::utils::getTimer();
        // The flag keeps the tick from being registered twice when a new cool-down arrives during
        // a running one.
        if (!_counting) {
            _counting = true;
            bag().tick(runtime::listener(this, &WarListCell::updateLeftTime), false, 10);
        }
    } else {
        stopCountdown();
        const int32_t n = getSuZhanCount();
        // With no battle left the label is blank, but the button stays visible; onSuZhan then
        // answers with a notice.
        _suzhanTxt->setText(n > 0 ? "速战" + std::to_string(n) + "次" : "");
        if (_suzhanBtn)
            _suzhanBtn->setVisible(true);
        if (_killCdBtn)
            _killCdBtn->setVisible(false);
    }
    // The caller passes only the number used: "3" with a limit of 10 shows "3/10".
    if (_countTxt && !countText.empty())
        _countTxt->setText(countText + "/" + std::to_string(field("challenge")));
    flatten();
}

void WarListCell::updateLeftTime()
{
    if (!_suzhanTxt)
        return;
    // The shared cool-down is kept by the manager against the clock; this only shows it.
    const auto* data = warData();
    _totalTime = data ? data->suZhanLeft() : 0;
    _startTime = runtime::utils::getTimer();
    const int32_t total = runtime::ecma::toInt32(_totalTime);
    // Minutes and seconds only: 125 gives "02:05", and so does 3725, because whole hours are cut
    // off.
    _suzhanTxt->setText(twoDigits((total / 60) % 60) + ":" + twoDigits(total % 60));
    // At zero this hands over to the ready branch, which stops the tick and brings the battle
    // button back. It cannot start the count again, as the value passed is below 1.
    if (_totalTime <= 0)
        updateSuZhan(total, "");
    flatten();
}

void WarListCell::stopCountdown()
{
    // Without a running count there is nothing to remove, so callers need not check first.
    if (!_counting)
        return;
    _counting = false;
    // Names the same object and method that updateSuZhan registered.
    lumo::common::TimerManager::getInstance().remove(runtime::listener(this, &WarListCell::updateLeftTime));
}

void WarListCell::setBtnEnabled(bool enabled)
{
    if (_btn)
        _btn->setIsEnabled(enabled);
    // Written before the redraw, since the picture rows choose by caneat: false brings the
    // disabled picture.
    _data.set("caneat", enabled);
    drawMealPicture();
    flatten();
}

// Applies a reset of the day's challenges to the drawn row. With the count at 0 the gold icon
// comes off, and the next tap on the button starts a fight instead of offering a reset.
void WarListCell::refreshQuestTime()
{
    if (!_data.isObject())
        return;
    _data.set("challengeTimes", 0);
    if (_btn)
        _btn->setDefaultIcon(nullptr);
    if (_countTxt)
        _countTxt->setText("0/" + std::to_string(field("challenge")));
    flatten();
}

// The start button and the locked one both tap here, and the star test turns the locked one away.
// With challenges left it asks for the fight; with none left, a graded mission offers the reset
// window. A limit of 3 fights at 2 used and offers the reset at 3.
void WarListCell::onStart()
{
    auto* manager = war();
    if (star() < 0 || !manager)
        return;
    const auto& hub = game::handlers::GameHandle::getInstance();
    if (field("challengeTimes") < field("challenge")) {
        common::Loading::showLoading(10, "");
        manager->selectMission = field("id");
        // Records whether the panel was open, with -1 for a collapsed row. Both selections are set
        // before the request goes out.
        manager->selectExtendMission = _isSelected ? field("id") : -1;
        manager->requestFight(field("chapter"), field("id"), star());
    } else if (star() > 0) {
        // A mission with a bossLevel of 1 or more can be reset once; after that it gets only the
        // notice, and the method returns before the scrolling is stopped.
        if (field("bossLevel") >= 1 && field("refreshCount") >= 1) {
            if (hub)
                hub->addSystemNotice(RESET_LIMIT);
            return;
        }
        common::VQPopUpManager::addPopUp(runtime::make<pop::QuestTimePopWindow>(_data), true);
    }
    if (auto* owner = this->owner())
        owner->stopScrolling();
}

void WarListCell::onEat()
{
    common::Loading::showLoading(10, "");
    // In a meal's record the id is what the request takes as its chapter.
    const int32_t chapter = field("id");
    if (auto& client = game::GameClient::inst().client())
        client->modQuest()->requestEat(chapter);
    if (auto* owner = this->owner())
        owner->stopScrolling();
}

void WarListCell::onSuZhan()
{
    // Counted again at the tap, because the player's stamina may have changed since the label was
    // written.
    if (getSuZhanCount() < 1) {
        if (const auto& hub = game::handlers::GameHandle::getInstance())
            hub->addSystemNotice(NO_BATTLES);
        return;
    }
    if (auto& client = game::GameClient::inst().client())
        client->modQuest()->requestSweepMission(field("chapter"), field("id"));
    if (auto* owner = this->owner())
        owner->stopScrolling();
}

void WarListCell::onKillCd()
{
    const auto& hub = game::handlers::GameHandle::getInstance();
    const auto* who = player();
    // Level 6 is the lowest that may reset the cool-down; a missing player is refused in the same
    // way.
    if (!who || who->vip <= 5) {
        if (hub)
            hub->addSystemNotice(VIP_ONLY);
        return;
    }
    // One gold for every started minute of the cool-down left.
    const int32_t price = static_cast<int32_t>(std::ceil(_totalTime / 60));
    // With 120 seconds left the price shown is 2. It is worked out when the window opens and is
    // not sent with the request. The callback captures nothing, so it does not depend on this row
    // still being there when it runs.
    if (hub)
        hub->addPopNoticeWindow("提示", "是否花费" + std::to_string(price) + "元宝重置冷却时间?", [] {
            if (auto& client = game::GameClient::inst().client())
                client->modQuest()->requestKillSweepCd();
        });
    if (auto* owner = this->owner())
        owner->stopScrolling();
}

void WarListCell::showGuideView()
{
    // Remembered even when there is no button yet: drawView draws the guide once one has been
    // built.
    _showGuide = true;
    if (_btn)
        drawGuideView();
}

void WarListCell::drawGuideView()
{
    if (!_btn || !_bg)
        return;
    auto& guide = guide::GuideManager::getInstance();
    const double u = Constants::uiScale();
    // Steps 1 and 10 ring this cell's fight button where the list's column will put it, the
    // rows above it and their gaps counted, not where the layout has put the cell yet: a cell
    // redrawn after the layout would otherwise move the ring off the mission it fights. Counted
    // from the list's top plus a row or two of background, the ring fell between two rows.
    auto anchor = _btn->localToGlobal({ 0, 0 });
    if (auto* list = owner(); list && (guide.isNeedGuide(1) || guide.isNeedGuide(10))) {
        // A list with another kind of layout gives null here, and padding and gap then count as 0.
        auto* column = dynamic_cast<toolkit::layout::SpacedLayout*>(list->layout().get());
        double top = column ? column->paddingTop() : 0;
        // With a padding of 10, a gap of 14 and rows 120 high, the third row's top comes to 10 + 2
        // * 134 = 278.
        for (int32_t i = 0; i < list->numChildren() && list->getChildAt(i).get() != this; ++i)
            top += list->getChildAt(i)->height() + (column ? column->gap() : 0);
        anchor = list->localToGlobal({ x() + _btn->x(), top + _btn->y() });
    }
    // Moves from the button's left edge to its middle. Steps 1 and 10 also go down to its centre,
    // while step 19 stays at its top edge.
    anchor.x += _btn->width() / 2;
    // Only the first step still needed is shown, in the order 1, 10, 19.
    if (guide.isNeedGuide(1)) {
        anchor.y += _btn->height() / 2;
        guide.showGuide(1, anchor.x, anchor.y, runtime::bind(this, &WarListCell::onFinishGuide), 0.5, 2, 0, 200 * u);
    } else if (guide.isNeedGuide(10)) {
        anchor.y += _btn->height() / 2;
        guide.showGuide(10, anchor.x, anchor.y, runtime::bind(this, &WarListCell::onFinishGuide), 0.5, 2, 0, 200 * u);
    } else if (guide.isNeedGuide(19)) {
        guide.showGuide(19, anchor.x, anchor.y, nullptr, 0.5, 1, -1, -1);
        const auto& hub = game::handlers::GameHandle::getInstance();
        // This method runs again with each redraw, so the flag keeps the touch listener to one.
        // Step 19 has no callback of its own and is finished by that listener.
        if (hub && hub->ui() && !_guideTouchListened) {
            _guideTouchListened = true;
            bag().listen(*hub->ui(), engine::events::TouchEvent::TOUCH, runtime::listener(this, &WarListCell::onTouchGuideHandler));
        }
    }
}

// The callback of steps 1 and 10: the fight is requested straight from the guide, without a tap
// reaching onStart.
void WarListCell::onFinishGuide()
{
    if (auto* manager = war())
        manager->requestFight(field("chapter"), field("id"), star());
}

void WarListCell::onTouchGuideHandler(engine::events::TouchEvent& event)
{
    const auto& hub = game::handlers::GameHandle::getInstance();
    // The touch may end anywhere on the game's UI, not only on this button.
    if (!hub || !hub->ui() || !lumo::common::VQUtil::isTouchEnd(hub->ui().get(), event))
        return;
    // Removed before the step is finished, so one touch ends it and later touches do not come back
    // here.
    hub->ui()->removeEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &WarListCell::onTouchGuideHandler));
    guide::GuideManager::getInstance().finishOneGuide(19);
}

void WarListCell::dispose()
{
    // The timer stops first, before the label and the data it reads are taken away.
    stopCountdown();
    clearExtendView();
    clearQuestView();
    components::layout::drop(_title);
    components::layout::drop(_bg);
    _backdrop = {};
    // From here field() answers 0 for every key. The base class is disposed last, after this class
    // has let go of its own parts.
    _data = Value::null();
    _atlas = nullptr;
    VQToolkitControl::dispose();
}

}
