/*
 * Draws one crew member in the picker and reports taps to the list. buildFixedParts() makes the
 * labels, setData() fills them and decides from flags on the item whether the bounty, the feast
 * potential or the training cost is visible. The row is kept flattened, so code here that changes
 * its look afterwards has to unflatten and flatten it again. Selection belongs to the list: a tap
 * changes the list's index, and setIsSelected() brings the check mark in line.
 */
#include "lumo/ui/displays/kuafu/TeamRoleAddListRender.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/PointRadioBox.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/components/listRender/SkillRowBase.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/team/RoleInfoPanel.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "toolkit/controls/List.h"

namespace lumo::ui::displays::kuafu {

using namespace components::layout::vocabulary;
using fonts::FontSize;
using lumo::common::Constants;
using runtime::Value;

namespace {

// The grade offset of 65 sets the badge over the quality caption, which is why
// gradeBeneathCaption() has to reorder the two.
constexpr components::listRender::CrewRowBase::HeadPlace PICKER_HEAD { .headX = 40, .headY = 20, .gradeDx = 65, .gradeDy = 25 };

// Chooses between the common and the label font; if the font is not available its name is passed
// as empty, so no null pointer is followed. Touch is off, as the label is for display only.
runtime::Ref<components::VQIconLabel> iconLabel(double width, const char* icon, const Value& atlas, bool common)
{
    auto font = common ? fonts::FontManager::commonFont() : fonts::FontManager::labelFont();
    auto label = runtime::make<components::VQIconLabel>(width, FontSize::LITTLE_SMALL(), 0x442E13, font ? font->name() : std::string());
    label->setIcon(icon, atlas);
    label->setTouchable(false);
    return label;
}

}

// The text lines hang from one another: at a scale of 1 the name is at 20, quality at 50, level at
// 85 and the bounty at 120. The potential shares the bounty's line, so setData() shows one or the
// other. The cost starts hidden below the check box.
const TeamRoleAddListRender::Row TeamRoleAddListRender::kFixed[] = {
    { .name = "bg", .region = "tiaowen", .width = fillWidth(60), .touchable = true,
        .touch = &TeamRoleAddListRender::tapPart, .bind = to<&TeamRoleAddListRender::_bg> },
    { .name = "diwen", .region = "diwen", .scaleX = [](const Ctx& c) { return c.u + 0.125; },
        .x = centreX("bg"), .y = components::layout::px(10),
        .touchable = true, .touch = &TeamRoleAddListRender::tapPart },
    { .name = "name", .kind = Kind::Text, .size = FontSize::NORMAL, .bold = true, .hAlign = "left", .vAlign = "top", .width = 250,
        .height = 40, .x = components::layout::rw(160), .y = components::layout::r(20), .bind = to<&TeamRoleAddListRender::_nameTxt> },
    { .name = "state", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .hAlign = "left", .width = 80, .height = 40,
        .x = share(1, 2), .y = alignTop("name"),
        .bind = to<&TeamRoleAddListRender::_stateTxt> },
    { .name = "quality", .kind = Kind::Text, .text = "品质：", .size = FontSize::NORMAL, .color = 0x000000, .hAlign = "left",
        .vAlign = "top", .width = 100, .height = 40, .x = alignLeft("name"), .y = alignTop("name", 30),
        .bind = to<&TeamRoleAddListRender::_qualityLabel> },
    { .name = "level", .kind = Kind::Custom, .x = alignLeft("name"),
        .y = alignTop("quality", 35), .bind = to<&TeamRoleAddListRender::_levelLabel>,
        .make = [](TeamRoleAddListRender&, const Ctx& c) -> DisplayRef {
            return iconLabel(150 * c.u, "icon_level", Value(std::static_pointer_cast<runtime::Object>(GameUI::atlas_icon)), true);
        } },
    { .name = "priceLabel", .kind = Kind::Text, .text = "悬赏金：", .size = FontSize::NORMAL, .color = 0x442E13, .hAlign = "left",
        .vAlign = "top", .width = 120, .height = 40, .x = alignLeft("name"),
        .y = alignTop("quality", 70), .bind = to<&TeamRoleAddListRender::_priceLabel> },
    { .name = "price", .kind = Kind::Custom, .x = alignLeft("priceLabel", 120),
        .y = alignTop("priceLabel", r(-5)), .bind = to<&TeamRoleAddListRender::_priceTxt>,
        .make = [](TeamRoleAddListRender&, const Ctx& c) -> DisplayRef { return iconLabel(150 * c.u, "gold", Value("ICON"), true); } },
    { .name = "qianli", .kind = Kind::Text, .font = "verdata", .size = FontSize::LITTLE_SMALL, .color = 0x000000, .hAlign = "left",
        .vAlign = "top", .width = 250, .height = 40, .x = alignLeft("name", -2),
        .y = alignTop("priceLabel"), .hidden = true, .bind = to<&TeamRoleAddListRender::_qianliTxt> },
    { .name = "check", .kind = Kind::Custom, .x = rightOf("bg", -150),
        .y = below("bg", 25), .bind = to<&TeamRoleAddListRender::_check>,
        .make = [](TeamRoleAddListRender& r, const Ctx&) -> DisplayRef {
            auto box = runtime::make<components::PointRadioBox>(components::listRender::rowAtlas(r));
            // The box only displays the state. Without touch it cannot switch itself and drift
            // from the list's selection.
            box->setTouchable(false);
            return box;
        } },
    { .name = "cost", .kind = Kind::Text, .font = "verdata", .size = FontSize::LITTLE_SMALL, .color = 0x442E13, .hAlign = "left",
        .vAlign = "top", .width = 250, .height = 40, .x = alignLeft("check", -40),
        .y = below("check", -2), .hidden = true,
        .bind = to<&TeamRoleAddListRender::_costTxt> },
};

TeamRoleAddListRender::TeamRoleAddListRender() : CrewRowBase(PICKER_HEAD, true)
{
}

// Describes how much potential a feast can still add: 12 of 30 reads "可加潜力：12/30", and equal
// values read as capped.
std::string TeamRoleAddListRender::feastText(const Value& item)
{
    const Value& now = item["potentialOfTea"];
    const Value& most = item["totalPotentialOfTea"];
    // The null test comes first because two missing values are loosely equal and would read as
    // capped. Loose comparison lets a number match the same number held as text.
    if (!now.isNullish() && now.looseEquals(most))
        return CAPPED;
    return "可加潜力：" + data::support::textOf(now) + "/" + data::support::textOf(most);
}

// The cost table is indexed by the level to be reached, so a member at level 3 pays entry 4. A
// missing record, a cost that is no array or a table too short for the index gives 1.
int32_t TeamRoleAddListRender::trainingCost(int32_t biguanLevel)
{
    Value record = lumo::common::dat::DatTool::getDatObj("Biguan", Value("biguan"));
    if (!record.isObject() || !record["cost"].isArray())
        return 1;
    // Clamped before the conversion to size_t, since a negative level would otherwise turn into a
    // huge index.
    size_t at = size_t(std::clamp(biguanLevel + 1, 0, TOP_TRAINING));
    const Value& cost = record["cost"];
    return at < cost.length() ? cost[at].toInt32() : 1;
}

std::string TeamRoleAddListRender::trainingText(int32_t biguanLevel)
{
    if (biguanLevel + 1 >= 10)
        return CAPPED;
    // Uses the same price that the picker checks against the player's tokens, so the row and the
    // refusal notice agree.
    return "需" + std::to_string(trainingCost(biguanLevel)) + "个青鸾令牌";
}

components::layout::Built TeamRoleAddListRender::buildFixedParts(const components::layout::Options& options)
{
    auto built = components::layout::build(*this, kFixed, options);
    // Changes to the children after this point are wrapped in unflatten() and flatten(), as
    // gradeBeneathCaption() and setIsSelected() do.
    flatten();
    return built;
}

// Fills the row in a fixed order: beginItem() may refuse the item and leave the labels as they
// were, and the grade badge is reordered only after endItem().
void TeamRoleAddListRender::setData(const Value& data)
{
    if (!beginItem(data))
        return;
    if (_nameTxt)
        _nameTxt->setText(field("name"));
    if (_priceTxt)
        _priceTxt->setText(field("price"));
    if (_levelLabel)
        _levelLabel->setText(field("level"));
    if (_stateTxt)
        _stateTxt->setText(data["inTeam"].toBoolean() ? "已出战" : "");
    // The mode comes from the item, not from the window. A feast swaps the bounty for the
    // potential; training keeps the bounty and adds the cost.
    bool feast = data["iskaorou"].toBoolean();
    bool training = data["isxiulian"].toBoolean();
    if (_qianliTxt) {
        // Visibility is set both ways each time, because the row may have shown an item of another
        // mode before.
        _qianliTxt->setVisible(feast);
        if (feast)
            _qianliTxt->setText(feastText(data));
    }
    if (_priceLabel)
        _priceLabel->setVisible(!feast);
    if (_priceTxt)
        _priceTxt->setVisible(!feast);
    if (_costTxt) {
        _costTxt->setVisible(training);
        if (training)
            _costTxt->setText(trainingText(data["biguan_level"].toInt32()));
    }
    endItem();
    gradeBeneathCaption();
    // Deferred, so initSelected() reads whatever item the row holds when it runs.
    callater([this] { initSelected(); });
}

// The grade badge stands 65 units into its 81-unit caption, over the blank right of the
// full-width colon: drawn beneath the caption, it can hide none of the caption's strokes.
void TeamRoleAddListRender::gradeBeneathCaption()
{
    auto* badge = qualityIcon();
    // A child index has meaning only within one parent, so both the badge and the caption must be
    // direct children of this row.
    if (!badge || !_qualityLabel || badge->parent() != this || _qualityLabel->parent() != this)
        return;
    unflatten();
    setChildIndex(badge, getChildIndex(_qualityLabel.get()));
    flatten();
}

// An item without a "selected" field leaves the current state alone. The object test has to come
// before asObject().
void TeamRoleAddListRender::initSelected()
{
    if (_data.isObject() && _data.asObject().has("selected"))
        setIsSelected(_data["selected"].toBoolean());
}

void TeamRoleAddListRender::setIsSelected(bool value)
{
    // An unchanged value stops here and spares the row a needless flatten.
    if (value == _isSelected)
        return;
    _isSelected = value;
    if (_check)
        _check->setSelected(value);
    // Redrawn so that the flattened picture shows the new check mark.
    unflatten();
    flatten();
}

// A touch on the head cell opens the member's panel and leaves the selection alone; a touch on
// another part toggles the row.
void TeamRoleAddListRender::onTouch(engine::events::TouchEvent& event)
{
    // The cell is cast to the dispatcher base so that both pointers are compared as the same type.
    if (cell() && event.currentTarget() == static_cast<engine::events::EventDispatcher*>(cell())) {
        if (auto role = _data["content"].as<net::data::player::RoleData>())
            common::VQPopUpManager::addPopUp(runtime::make<team::RoleInfoPanel>(role, nullptr, 0), true);
        stopListScrolling();
        return;
    }
    // Tapping the picked row clears the choice: with index 3 selected, row 3 gives -1 and row 5
    // gives 5. The picker's ok button therefore has to cope with no selection.
    if (auto* list = owner())
        list->setSelectedIndex(list->selectedIndex() == _index ? -1 : _index);
}

double TeamRoleAddListRender::height()
{
    return 160 * Constants::uiScale();
}

// Before the background exists the width is the stage's less 60 units, the same margin the
// background row is given: 580 on a stage of 640 at a scale of 1.
double TeamRoleAddListRender::width()
{
    return _bg ? _bg->width() : Constants::StageWidth() - 60 * Constants::uiScale();
}

}
