/*
 * Draws an equipment row that can be ticked on a selection page. The fixed widgets are built
 * lazily: setData calls createUI, which waits until the selection atlas is there and then builds
 * once. Each new item drops and rebuilds the icon, grade badge and refine mark, and passes its
 * texts to showTexts. When a tutorial step finishes, the row toggles its selection and, after a
 * short delay, calls the page's own hint through EquipRows.
 */
#include "lumo/ui/components/listRender/EquipSelectListRender.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/EquipIcon.h"
#include "lumo/ui/components/PageHooks.h"
#include "lumo/ui/components/PointRadioBox.h"
#include "lumo/ui/components/RefineMark.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/components/listRender/PricedChoiceRows.h"
#include "lumo/ui/components/listRender/SelectRowParts.h"
#include "lumo/ui/components/listRender/EquipRowBase.h"
#include "lumo/ui/components/listRender/ItemRowParts.h"
#include "lumo/ui/data/rows/EquipRow.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "toolkit/controls/List.h"

namespace lumo::ui::components::listRender {

using fonts::FontSize;
using namespace layout::vocabulary;
using layout::Row;
using lumo::common::Constants;

using runtime::Value;

namespace {

using SelectDisplayRef = runtime::Ref<engine::display::DisplayObject>;

// This height and the mark scale below equal those in EquipRowBase.cpp but are separate constants,
// so a change there doesn't reach these rows.
constexpr double SELECT_ROW_HEIGHT = 165;
constexpr double SELECT_MARK_SCALE = 0.8;
constexpr uint32_t SELECT_DARK = 0x442E13;
constexpr uint32_t SELECT_BROWN = 0x704711;

}

// A nested type shares the class's access rights, so the tables and their lambdas can name its
// non-public handles and handlers.
struct EquipSelectListRender::Layout {
    static constexpr Row<EquipSelectListRender> kRows[] = {
        Rows<EquipSelectListRender>::backing(),
        Rows<EquipSelectListRender>::ground("equip_diwen"),
        Rows<EquipSelectListRender>::name(),
        { .name = "quality", .kind = Kind::Text, .text = "品质：", .size = FontSize::NORMAL, .color = SELECT_BROWN, .hAlign = "left",
            .vAlign = "top", .width = 100, .height = 40, .x = alignLeft("name"),
            .y = alignTop("name", 42), .bind = to<&EquipSelectListRender::_qualityLabel> },
        { .name = "level", .kind = Kind::Custom, .x = leftFromRight(85, layout::owner),
            .y = alignTop("name"), .bind = to<&EquipSelectListRender::_levelLabel>,
            .make = [](EquipSelectListRender&, const Ctx&) {
                // Here the atlas object itself is wrapped in the Value, whereas the price label
                // passes the string "ICON" in the same place.
                return valueLabel("icon_level", Value(std::static_pointer_cast<runtime::Object>(GameUI::atlas_icon)));
            } },
        { .name = "attr", .kind = Kind::Custom, .x = alignLeft("name", 2),
            .y = alignTop("quality", 40), .bind = to<&EquipSelectListRender::_attLabel>,
            .make = [](EquipSelectListRender&, const Ctx&) { return valueLabel(nullptr, Value()); } },
        { .name = "priceLabel", .kind = Kind::Text, .text = "价值：", .size = FontSize::NORMAL, .color = SELECT_DARK, .hAlign = "left",
            .vAlign = "top", .width = 120, .height = 40, .x = alignLeft("name"),
            .y = alignTop("attr", 38), .bind = to<&EquipSelectListRender::_priceLabel> },
        { .name = "price", .kind = Kind::Custom, .x = alignLeft("priceLabel", 80),
            .y = alignTop("priceLabel", -3), .bind = to<&EquipSelectListRender::_priceTxt>,
            .make = [](EquipSelectListRender&, const Ctx&) { return valueLabel("gold", Value("ICON")); } },
        { .name = "state", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = SELECT_BROWN, .hAlign = "right", .vAlign = "top",
            .width = 300, .height = 40, .x = 174, .y = alignTop("level", 30),
            .bind = to<&EquipSelectListRender::_stateTxt> },
        { .name = "check", .kind = Kind::Custom, .x = alignLeft("level", -10),
            .y = alignTop("state", 40), .bind = to<&EquipSelectListRender::_check>, .make = choiceCheck },
    };

    // Dereferences the cast without a test, so kItem may be built only once setData has made sure
    // that the data is an EquipRow.
    static const data::rows::EquipRow& item(const Ctx& c) { return *c.owner<EquipSelectListRender>()._data.as<data::rows::EquipRow>(); }
    // kItem is built without the fixed parts, so the grade row reads the name and quality widgets
    // through the row's handles instead of by name. With the name at x 130 the badge stands at
    // 200; a missing widget counts as 0.
    static const EquipSelectListRender& row(const Ctx& c) { return c.owner<EquipSelectListRender>(); }

    // The item's pieces, made again for every item: the icon, the grade badge a fixed 70 stage
    // pixels after the name's start (unscaled), and the refine mark after the badge.
    static constexpr Row<EquipSelectListRender> kItem[] = {
        { .name = "icon", .kind = Kind::Custom, .y = layout::r(20), .touch = &EquipSelectListRender::touchEventHandle,
            .bind = to<&EquipSelectListRender::_cell>,
            .make = [](EquipSelectListRender&, const Ctx& c) -> SelectDisplayRef {
                return runtime::make<EquipIcon>(item(c).equip_id, item(c).poolid, false);
            } },
        itemrow::gradeRow<&EquipSelectListRender::_qualityIcon, EquipSelectListRender>(
            [](const Ctx& c) { return "icon_apt_" + data::support::textOf(item(c).apt); },
            [](const Ctx& c) { return (row(c)._nameTxt ? row(c)._nameTxt->x() : 0) + 70; },
            [](const Ctx& c) { return row(c)._qualityLabel ? row(c)._qualityLabel->y() : 0; }),
        { .name = "refine", .shared = &GameUI::atlas_equip_jinglian,
            .regionOf = [](const Ctx& c) { return components::refineMarkName(item(c).jingLianLevel); },
            .scale = [](const Ctx& c) { return SELECT_MARK_SCALE * c.u; },
            .x = rightOf("grade"), .y = alignTop("grade"),
            .when = [](const Ctx& c) { return GameUI::atlas_equip_jinglian && !components::refineMarkName(item(c).jingLianLevel).empty(); },
            .bind = to<&EquipSelectListRender::_jinglianIcon> },
    };
};

EquipSelectListRender::EquipSelectListRender() : PricedChoiceRow(false) {}

double EquipSelectListRender::height() { return SELECT_ROW_HEIGHT * Constants::uiScale(); }

void EquipSelectListRender::createUI()
{
    // Without an atlas uiCreated stays false, so the next new value tries again.
    if (uiCreated || !EquipRows::selectAtlas)
        return;
    uiCreated = true;
    // The row keeps its own reference, so a later change of the static doesn't swap the atlas
    // under it.
    _atlas = EquipRows::selectAtlas;
    layout::build(*this, Layout::kRows, { .atlas = _atlas });
    // A long name shrinks onto its one line rather than running under the grade line.
    if (_nameTxt)
        _nameTxt->setAutoScale(true);
    flatten();
}

void EquipSelectListRender::setData(const Value& value)
{
    // The same value is skipped, so an item changed in place isn't redrawn by setting it again.
    if (value.strictEquals(_data))
        return;
    _data = value;
    // Has to precede the item's pieces, which are placed against the fixed widgets.
    createUI();
    auto item = _data.as<data::rows::EquipRow>();
    // Null, another type or a missing atlas ends here: whatever was drawn stays, and the table
    // lambdas never see a null row.
    if (!item || !uiCreated)
        return;
    const data::rows::EquipRow& row = *item;
    // Cleared before the build, because the refine row is skipped for an item without a mark and
    // the old image would otherwise remain.
    layout::drop(_qualityIcon);
    layout::drop(_cell);
    layout::drop(_jinglianIcon);
    layout::build(*this, Layout::kItem);
    // Whether the piece is worn is judged by the name alone here, not by teamMember as in
    // EquipRowBase: an absent or empty name gives no text, any other is put after WORN_BY.
    const std::string wearer = row.teamMemberName.value_or("");
    showTexts(data::support::textOf(row.name), row.price, row.level, wearer.empty() ? "" : WORN_BY + wearer);
    if (_attLabel) {
        _attLabel->setIcon(row.attrType.value_or(""), Value("ICON"));
        // Formatted by textOf, without the integer conversion that EquipRowBase applies to the
        // same field.
        _attLabel->setText(data::support::textOf(Value(row.attr)));
    }
    // Last, so the flattened row includes the new texts and pieces.
    flatten();
}

void EquipSelectListRender::flatten()
{
    // The icon is flattened on its own before the row that contains it. It is still missing when
    // createUI flattens the row for the first time, hence the test.
    if (_cell)
        _cell->flatten();
    VQListRender::flatten();
}

// The handle keeps ownership and the result is null before the first item. Don't store the
// pointer, since the next item drops this icon and makes another.
engine::display::DisplayObject* EquipSelectListRender::icon() const { return _cell.get(); }

void EquipSelectListRender::openInfo()
{
    // This class keeps no typed row, so the item is cast again from _data; after dispose the cast
    // yields null and no window opens.
    auto row = _data.as<data::rows::EquipRow>();
    auto equip = row ? row->content : nullptr;
    if (equip && EquipRows::openInfo)
        EquipRows::openInfo(equip, 1);
}

void EquipSelectListRender::onFinishGuide()
{
    toggleSelection();
    // The delay puts the page's hint after the selection rather than in the same call. The lambda
    // captures a bare `this`, so it must not run once the row is gone; keep the timer in the row's
    // bag().
    bag().timeout([this] { nextGuide(); }, 200);
}

void EquipSelectListRender::nextGuide()
{
    // The hook may be unset, and is emptied by the singleton reset in EquipRowBase.cpp; the
    // tutorial then simply goes no further from here.
    if (EquipRows::selectPageGuide)
        EquipRows::selectPageGuide();
}

void EquipSelectListRender::dispose()
{
    // Only the per-item pieces are dropped by hand, and they go before the base's own disposal;
    // the fixed widgets are left to the base.
    layout::drop(_cell);
    layout::drop(_qualityIcon);
    layout::drop(_jinglianIcon);
    _data = Value::null();
    PricedChoiceRow::dispose();
}

}
