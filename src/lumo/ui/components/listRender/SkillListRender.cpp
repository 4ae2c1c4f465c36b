/*
 * Lays out a skill bag row from two static tables and answers its two taps. The base class decides
 * when each table is used: kFixed is built once, when the list's atlas can be reached, and kItem
 * is built again for each item shown. Item parts are placed against fixed parts by name, so the
 * fixed table must be built first and its names kept in step with the item table. Touches on the
 * icon come back through tapPart to onTouch, while the button calls onThink directly.
 */
#include "lumo/ui/components/listRender/SkillListRender.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQCommonUI.h"
#include "lumo/ui/components/PageHooks.h"
#include "lumo/ui/components/SkillIcon.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/SkillDataManager.h"
#include "lumo/ui/data/rows/SkillRow.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "toolkit/controls/List.h"

namespace lumo::ui::components::listRender {

using namespace layout::vocabulary;
using fonts::FontSize;
using lumo::common::Constants;
using runtime::Value;

// Functions the two tables point to. They receive only the layout context, and row() recovers from
// it the row being built.
struct SkillRowParts {
    using Row = SkillListRender::Row;
    static SkillListRender& row(const Ctx& c) { return c.owner<SkillListRender>(); }
    static double rowWidth(const Ctx& c)
    {
        // The row takes its list's width; with no list, or one whose width is still 0, it falls
        // back to the width the context offers.
        auto* list = row(c).owner();
        double w = list ? list->width() : 0;
        return w > 0 ? w : c.W;
    }
    // Ending `Gap` units short of the row's right edge.
    template <int Gap>
    static double shortOfEnd(const Ctx& c)
    {
        // The gap is scaled, while the two widths are already real sizes. At a scale of 1, a part
        // 100 wide with a gap of 5 in a row of 480 starts at 375.
        return rowWidth(c) - Gap * c.u - c.it().width();
    }
    static runtime::Ref<engine::display::DisplayObject> text(const Ctx& c, double w, double h, const char* content, int32_t size,
        const char* align = "left")
    {
        return skillrow::text(c, w, h, content, size, align);
    }
    static runtime::Ref<engine::display::DisplayObject> iconLabel(const Ctx&)
    {
        // The font may be null, so its name is read only when there is one. Touch is turned off so
        // that the label does not take taps.
        auto font = fonts::FontManager::labelFont();
        auto label = runtime::make<VQIconLabel>(150, FontSize::LITTLE_SMALL(), 0, font ? font->name() : std::string());
        label->setTouchable(false);
        return label;
    }
    static bool graded(const Ctx& c) { return skillrow::graded(row(c).data()); }
};

// Each position given by name refers to an entry further up: "think" hangs below "level", and
// "state" below "think". Keep that order when adding or moving entries. Pieces whose content
// changes with the item are bound to a handle, so they can be refilled without being rebuilt.
const SkillListRender::Row SkillListRender::kFixed[] = {
    { .name = "bg", .region = "tiaowen", .y = endAt(165) },
    { .name = "panel", .region = "equip_diwen",
        .x = [](const Ctx& c) { return (SkillRowParts::rowWidth(c) - c.it().width()) / 2; },
        .y = skillrow::aboveStrip },
    { .name = "name", .kind = Kind::Custom, .x = 130, .y = 12, .bind = to<&SkillListRender::_nameTxt>,
        .make = [](SkillListRender&, const Ctx& c) {
            auto field = SkillRowParts::text(c, 300, 45, "", FontSize::H2());
            // A name shrinks onto its one line rather than running under the grade line.
            std::static_pointer_cast<engine::text::TextField>(field)->setAutoScale(true);
            return field;
        } },
    { .name = "level", .region = "lv", .x = SkillRowParts::shortOfEnd<70>,
        .y = alignTop("name"), .bind = to<&SkillListRender::_levelIcon> },
    { .name = "aptCaption", .kind = Kind::Custom, .x = alignLeft("name"),
        .y = alignTop("name", 38),
        .make = [](SkillListRender&, const Ctx& c) { return SkillRowParts::text(c, 100, 40, "品质：", FontSize::NORMAL()); } },
    { .name = "attr", .kind = Kind::Custom, .x = alignLeft("name", 130),
        .y = alignTop("name", 38), .bind = to<&SkillListRender::_attLabel>,
        .make = [](SkillListRender&, const Ctx& c) { return SkillRowParts::iconLabel(c); } },
    { .name = "priceCaption", .kind = Kind::Custom, .x = alignLeft("name"),
        .y = alignTop("attr", 37),
        .make = [](SkillListRender&, const Ctx& c) { return SkillRowParts::text(c, 200, 40, "价值：", FontSize::NORMAL()); } },
    { .name = "price", .kind = Kind::Custom, .x = alignLeft("name", 80),
        .y = alignTop("priceCaption", -3), .bind = to<&SkillListRender::_priceTxt>,
        .make = [](SkillListRender&, const Ctx& c) {
            // The coin icon is the same for each item, so it is set once here and showSkill
            // changes only the number.
            auto label = SkillRowParts::iconLabel(c);
            std::static_pointer_cast<VQIconLabel>(label)->setIcon("gold", Value("ICON"));
            return label;
        } },
    { .name = "think", .kind = Kind::Button, .region = "btn1_upSkin", .down = "btn1_downSkin", .disabled = "btn1_disabledSkin",
        .icon = "canwu", .downIcon = "canwu_down",
        .x = SkillRowParts::shortOfEnd<5>,
        .y = below("level", 8), .tap = &SkillListRender::onThink,
        .bind = to<&SkillListRender::_strengthBtn> },
    { .name = "state", .kind = Kind::Custom, .x = SkillRowParts::shortOfEnd<5>,
        .y = below("think"), .bind = to<&SkillListRender::_stateTxt>,
        .make = [](SkillListRender&, const Ctx& c) {
            // The field is right-aligned and ends 5 units short of the row's edge, so a longer
            // holder's name grows to the left.
            return SkillRowParts::text(c, 300, 30, "", FontSize::LITTLE_SMALL(), "right");
        } },
};

// These parts depend on the item and are thrown away with it. Their makers read r._data, which
// works because showSkill stores the new item before it builds this table. "name" and "level" are
// found among the fixed parts that itemOptions() passes on.
const SkillListRender::Row SkillListRender::kItem[] = {
    { .name = "cell", .kind = Kind::Custom, .x = 10, .y = 10, .touch = &SkillListRender::tapPart,
        .bind = to<&SkillListRender::_cell>,
        .make = [](SkillListRender& r, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // showSkill stops before this table when the data is not a skill row, so the zeros
            // only cover a build started in some other way.
            auto item = r._data.as<data::rows::SkillRow>();
            return runtime::make<SkillIcon>(item ? item->skill_id : 0, item ? item->poolid : 0, 1.0);
        } },
    { .name = "quality", .kind = Kind::Custom, .x = alignLeft("name", 75),
        .y = alignTop("name", 40), .when = SkillRowParts::graded,
        .make = [](SkillListRender& r, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // The `.when` test lets only grades 1 to 4 through, so a grade of 3 asks for
            // "icon_apt_3" and a grade of 0 asks for nothing.
            auto item = r._data.as<data::rows::SkillRow>();
            return layout::image(GameUI::atlas_icon, "icon_apt_" + std::to_string(item ? item->apt.toInt32() : 0));
        } },
    { .name = "levelNumber", .kind = Kind::Custom,
        .x = rightOf("level", 5),
        .y = alignTop("level"),
        .make = [](SkillListRender& r, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // The level is drawn as a picture and not as text, which is why it belongs to the
            // remade parts and not to the bound labels.
            auto item = r._data.as<data::rows::SkillRow>();
            return common::VQCommonUI::getNumberImage(item ? item->level : 0, "hei_");
        } },
};

layout::Built SkillListRender::buildFixedParts(const layout::Options& options)
{
    return layout::build(*this, kFixed, options);
}

void SkillListRender::setData(const Value& data)
{
    // Setting the value the row already holds costs nothing. Because of this test, redrawOnceBuilt
    // has to empty _data before it sets a waiting item again; otherwise that item would never be
    // drawn.
    if (data.strictEquals(_data))
        return;
    showSkill(data);
}

layout::Built SkillListRender::showItemParts(const data::rows::SkillRow& row)
{
    // A teamMember of -1 means nobody has the skill equipped and leaves the line empty. Any other
    // value shows the caption followed by the name, or the caption alone when there is no name.
    if (_stateTxt)
        _stateTxt->setText(row.teamMember == -1 ? std::string() : "已装备于" + row.teamMemberName.value_or(""));
    return layout::build(*this, kItem, itemOptions());
}

void SkillListRender::onTouch(engine::events::TouchEvent&)
{
    // A row without a skill item ignores the tap and leaves the list scrolling.
    auto row = _data.as<data::rows::SkillRow>();
    if (!row)
        return;
    PageHooks::callShowSkillInfo(Value(row->content));
    if (auto* list = owner())
        list->stopScrolling();
}

void SkillListRender::onThink()
{
    // Everything used below is checked first, so a tap either hands over the skill or changes
    // nothing. Only the page swap may be left out, when there is no UI.
    const auto& hub = game::handlers::GameHandle::getInstance();
    if (!hub || !hub->data() || !hub->data()->skillData || !_data.as<data::rows::SkillRow>())
        return;
    auto& manager = *hub->data()->skillData;
    // The comprehension pages keep the chosen skill and edit it by name.
    manager.selectThinkSkill = data::support::rowObject(_data);
    // The chosen skill and the page to return to are stored before swapPage, so the page being
    // opened can already read them.
    manager.thinkFromPage = "0103";
    if (hub->ui())
        hub->ui()->swapPage("02010301");
}

}
