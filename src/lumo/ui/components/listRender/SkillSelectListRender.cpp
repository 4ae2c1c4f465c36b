/*
 * Lays out a row for choosing one skill and keeps its dot in step with the selection. As in the
 * skill bag, a fixed table is built once and an item table is remade for each skill, with the base
 * class deciding when. The selection flag lives on the row and not in the dot, since it can be set
 * before the dot exists. A tap on the icon opens the skill's details, a tap on the dot changes the
 * list's selected index, and a touch reported for another part does neither.
 */
#include "lumo/ui/components/listRender/SkillSelectListRender.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/PageHooks.h"
#include "lumo/ui/components/PointRadioBox.h"
#include "lumo/ui/components/SkillIcon.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/components/listRender/SkillListRender.h"
#include "lumo/ui/data/rows/SkillRow.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "toolkit/controls/List.h"

namespace lumo::ui::components::listRender {

using namespace layout::vocabulary;
using layout::px;
using fonts::FontSize;
using lumo::common::Constants;
using runtime::Value;

// Helpers for the two tables; row() recovers the row being built from the layout context.
struct SelectRowParts2 {
    static SkillSelectListRender& row(const Ctx& c) { return c.owner<SkillSelectListRender>(); }
    static runtime::Ref<engine::display::DisplayObject> text(const Ctx& c, double w, const char* content, int32_t size,
        const char* align = "left")
    {
        return skillrow::text(c, w, 40, content, size, align);
    }
    static runtime::Ref<engine::display::DisplayObject> label()
    {
        auto font = fonts::FontManager::commonFont();
        return runtime::make<VQIconLabel>(150, FontSize::LITTLE_SMALL(), 0, font ? font->name() : std::string());
    }
    // Measured from the strip "bg" and not from the list, so "bg" must be built before the parts
    // that use it.
    static double rowWidth(const Ctx& c) { return c["bg"].width(); }
    static bool graded(const Ctx& c) { return skillrow::graded(row(c).data()); }
};

// Each position given by name refers to an entry further up, so "check" comes last: it needs both
// "level" and "state". The bound pieces are refilled for each item, while the captions and the
// panel stay as built.
const SkillSelectListRender::Row SkillSelectListRender::kFixed[] = {
    { .name = "bg", .region = "tiaowen", .y = endAt(165),
        .bind = to<&SkillSelectListRender::_bg> },
    { .name = "panel", .region = "equip_diwen",
        .x = [](const Ctx& c) { return std::floor((SelectRowParts2::rowWidth(c) - c.it().width()) / 2); },
        .y = skillrow::aboveStrip },
    { .name = "name", .kind = Kind::Custom, .x = 120, .y = 0, .bind = to<&SkillSelectListRender::_nameTxt>,
        .make = [](SkillSelectListRender&, const Ctx& c) {
            auto field = SelectRowParts2::text(c, 250, "", FontSize::H2());
            // A name shrinks onto its one line rather than running under the grade line.
            std::static_pointer_cast<engine::text::TextField>(field)->setAutoScale(true);
            return field;
        } },
    { .name = "quality", .kind = Kind::Custom, .x = alignLeft("name"),
        .y = alignTop("name", 40),
        .make = [](SkillSelectListRender&, const Ctx& c) { return SelectRowParts2::text(c, 100, "品质：", FontSize::NORMAL()); } },
    { .name = "level", .kind = Kind::Custom, .x = leftFromRight(85, "bg"),
        .y = alignTop("name"), .bind = to<&SkillSelectListRender::_levelLabel>,
        .make = [](SkillSelectListRender&, const Ctx&) {
            // setIcon takes its source as a Value here, so the shared atlas is cast to a runtime
            // object before it is wrapped.
            auto label = SelectRowParts2::label();
            std::static_pointer_cast<VQIconLabel>(label)->setIcon("icon_level",
                Value(std::static_pointer_cast<runtime::Object>(GameUI::atlas_icon)));
            return label;
        } },
    { .name = "attr", .kind = Kind::Custom, .x = alignLeft("name", 2),
        .y = alignTop("quality", 40), .bind = to<&SkillSelectListRender::_attLabel>,
        .make = [](SkillSelectListRender&, const Ctx&) { return SelectRowParts2::label(); } },
    { .name = "priceCaption", .kind = Kind::Custom, .x = alignLeft("name"),
        .y = alignTop("attr", 35),
        .make = [](SkillSelectListRender&, const Ctx& c) { return SelectRowParts2::text(c, 120, "价值：", FontSize::NORMAL()); } },
    { .name = "price", .kind = Kind::Custom, .x = alignLeft("priceCaption", 80),
        .y = alignTop("priceCaption", -3), .bind = to<&SkillSelectListRender::_priceTxt>,
        .make = [](SkillSelectListRender&, const Ctx&) {
            // The coin icon is set once; later only the number beside it changes.
            auto label = SelectRowParts2::label();
            std::static_pointer_cast<VQIconLabel>(label)->setIcon("gold", Value("ICON"));
            label->setTouchable(false);
            return label;
        } },
    { .name = "state", .kind = Kind::Custom, .x = 174, .y = alignTop("level", 30),
        .bind = to<&SkillSelectListRender::_stateTxt>,
        .make = [](SkillSelectListRender&, const Ctx& c) {
            // The field starts at 174 and is 300 wide, so its right-aligned text ends at 474
            // units, the same figure width() falls back to.
            return SelectRowParts2::text(c, 300, "", FontSize::LITTLE_SMALL(), "right");
        } },
    { .name = "check", .kind = Kind::Custom, .x = alignLeft("level", -10),
        .y = alignTop("state", 40), .touch = &SkillSelectListRender::tapPart,
        .bind = to<&SkillSelectListRender::_check>,
        .make = [](SkillSelectListRender& r, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // The place given in the table is only a start: showItemParts moves the dot for each
            // item, depending on whether the state line has text.
            return runtime::make<PointRadioBox>(rowAtlas(r));
        } },
};

// Remade for each item from r._data, which showSkill has stored by then. The tables share one set
// of names: "apt" is placed by "name" and "quality", both from the fixed table.
const SkillSelectListRender::Row SkillSelectListRender::kItem[] = {
    { .name = "cell", .kind = Kind::Custom, .x = 0, .y = 15, .touch = &SkillSelectListRender::tapPart,
        .bind = to<&SkillSelectListRender::_cell>,
        .make = [](SkillSelectListRender& r, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // The icon is built for one skill id and pool id, so another item needs a new icon and
            // the _cell handle is bound again.
            auto item = r._data.as<data::rows::SkillRow>();
            return runtime::make<SkillIcon>(item ? item->skill_id : 0, item ? item->poolid : 0, 1.0);
        } },
    { .name = "apt", .kind = Kind::Custom, .x = alignLeft("name", px(70)),
        .y = alignTop("quality"), .when = SelectRowParts2::graded,
        .make = [](SkillSelectListRender& r, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // Only grades 1 to 4 get this far through `.when`; a grade of 2 asks for "icon_apt_2".
            auto item = r._data.as<data::rows::SkillRow>();
            return layout::image(GameUI::atlas_icon, "icon_apt_" + std::to_string(item ? item->apt.toInt32() : 0));
        } },
};

layout::Built SkillSelectListRender::buildFixedParts(const layout::Options& options)
{
    auto built = layout::build(*this, kFixed, options);
    // The selection may have been set while there was no dot to show it, so the new dot takes the
    // remembered state.
    if (_check)
        _check->setSelected(_isSelected);
    return built;
}

// There is no test for an unchanged value here, so setting the same item again rebuilds its parts
// and refreshes its texts.
void SkillSelectListRender::setData(const Value& data) { showSkill(data); }

layout::Built SkillSelectListRender::showItemParts(const data::rows::SkillRow& row)
{
    if (_levelLabel)
        _levelLabel->setText(std::to_string(row.level));
    // Whether someone has the skill equipped is judged by the name alone; a missing name and an
    // empty one both count as nobody.
    std::string member = row.teamMemberName.value_or("");
    if (_stateTxt)
        _stateTxt->setText(member.empty() ? std::string() : "已装备于" + member);
    // The dot moves up when there is no state line to clear. At a scale of 1 the level stands at y
    // 0 and the state at 30, so the dot goes to 40 without a holder and to 70 with one.
    if (_check && _levelLabel && _stateTxt)
        _check->setY((member.empty() ? _levelLabel->y() : _stateTxt->y()) + 40 * Constants::uiScale());
    return layout::build(*this, kItem, itemOptions());
}

void SkillSelectListRender::setIsSelected(bool selected)
{
    // An unchanged state returns early and saves opening and flattening the row again.
    if (selected == _isSelected)
        return;
    _isSelected = selected;
    // The dot is part of the flattened row, so the row is opened before the dot changes and
    // flattened afterwards. The list is not told anything here; this only follows its choice.
    unflatten();
    if (_check)
        _check->setSelected(selected);
    flatten();
}

void SkillSelectListRender::onTouch(engine::events::TouchEvent& event)
{
    // The current target tells which part's listener fired. Both handles are cast to the
    // dispatcher base so that pointers of the same type are compared.
    auto* target = event.currentTarget();
    auto* list = owner();
    if (_cell && target == static_cast<engine::events::EventDispatcher*>(_cell.get())) {
        auto row = _data.as<data::rows::SkillRow>();
        // Without a skill item the hook is still called, with an empty value.
        PageHooks::callShowSkillInfo(row ? Value(row->content) : Value());
        if (list)
            list->stopScrolling();
    } else if (_check && target == static_cast<engine::events::EventDispatcher*>(_check.get()) && list) {
        // A tap on the dot of the chosen row clears the choice with -1; on another row it moves
        // the choice there. The dot itself is not touched here but in setIsSelected.
        list->setSelectedIndex(list->selectedIndex() == _index ? -1 : _index);
    }
}

double SkillSelectListRender::width()
{
    // Until the strip is built, the row reports 474 scaled units, so a width can be asked for
    // before the atlas is in.
    return _bg ? _bg->width() : 474 * Constants::uiScale();
}

}
