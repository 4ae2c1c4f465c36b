/*
 * Draws one shell as a list row and turns touches on it into two hooks, cellTapped and
 * buttonPressed, which subclasses implement. setData takes a record, clears the old children and
 * builds kLayout anew; the mode given at construction picks, through the `when` conditions in
 * ShellRowParts, which entries appear. Cell touches pass through a TapTracker whose limits depend
 * on the mode, while the button goes straight to onTriggered.
 */
#include "lumo/ui/displays/rendao/ShellListRow.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/RenDaoCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/rendao/RenDaoAttributes.h"
#include "lumo/ui/displays/rendao/RenDaoCellRow.h"
#include "lumo/ui/displays/rendao/RenDaoItem.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::rendao {

using namespace components::layout::vocabulary;
using fonts::FontSize;
using lumo::common::Constants;
using runtime::Value;

namespace {

// The owned list's practice-button placeholder, which an owned row does not draw.
constexpr const char* PRACTICE_PLACEHOLDER = "xiuxibtn";
constexpr uint32_t NEAR_WHITE = 0xFFFFFE;

// Makes one line of row text, 45 units high. Sizes are truncated to whole pixels: at a scale of
// 1.5 the height is 67, not 67.5. A null `align` leaves the text's default alignment, and the
// field takes no touches itself.
runtime::Ref<engine::display::DisplayObject> field(const Ctx& c, double w, const std::string& text, int32_t size,
    const char* align)
{
    auto made = components::layout::text(std::trunc(w * c.u), std::trunc(45 * c.u), text, size, NEAR_WHITE);
    if (align)
        made->setHAlign(align);
    made->setTouchable(false);
    return made;
}

}

// Conditions and positions shared by the layout entries. They dereference the row's record, so
// they may run only after setData has set one.
struct ShellRowParts {
    static ShellListRow& row(const Ctx& c) { return c.owner<ShellListRow>(); }
    static RenDaoItem& item(const Ctx& c) { return *row(c)._record; }
    static bool owned(const Ctx& c) { return row(c)._mode == ShellListRow::Mode::Owned; }
    static bool exchange(const Ctx& c) { return !owned(c); }
    static bool two(const Ctx& c) { return item(c).spiritType != 0; }
    static bool ownedTwo(const Ctx& c) { return owned(c) && two(c); }
    static bool exchangeTwo(const Ctx& c) { return exchange(c) && two(c); }
    // A two-attribute owned row sits this much higher to fit its second bonus.
    static double lift(const Ctx& c) { return item(c).spiritType == 1 && owned(c) ? 15 * c.u : 0; }

    // Builds the bonus of attribute I. Index 1 is asked for only by `att2`, whose condition
    // demands a nonzero spiritType.
    template <size_t I>
    static runtime::Ref<engine::display::DisplayObject> bonus(ShellListRow& r, const Ctx& c)
    {
        auto& it = *r._record;
        auto label = runtime::make<components::VQIconLabel>(200 * c.u, FontSize::getFontSizeFromPC(5), NEAR_WHITE, "Verdana");
        label->setIcon(whiteIcon(attributeIcon(it, I)), Value("ICON"));
        // Owned rows show the bonus at the shell's level; the exchange list the level-1 values.
        const bool own = r._mode == ShellListRow::Mode::Owned;
        label->setText(bonusText(it, I, own ? it.level : 1, own));
        return label;
    }
    // Owned rows stack the bonus under the caption; exchange rows, which use that space for the
    // price, put it 45 units right of the grade's left edge, on the grade's line.
    static double bonusX(const Ctx& c) { return owned(c) ? c["caption"].x() : c["grade"].x() + 45 * c.u; }
    static double bonusY(const Ctx& c) { return owned(c) ? c["caption"].y() + c["caption"].height() : c["grade"].y(); }
};

// Each entry takes its position from entries above it, so a new one must follow those it names.
// The two button entries bind the same handle; their conditions exclude each other, so it holds
// the one button the mode has.
const ShellListRow::Row ShellListRow::kLayout[] = {
    { .name = "bg", .region = "rendao_cell_bg", .x = 0, .y = 0, .bind = to<&ShellListRow::_bg> },
    { .name = "cell", .kind = Kind::Custom, .x = 10, .y = 25, .touch = &ShellListRow::onCellTouch,
        .bind = to<&ShellListRow::_rendao>,
        .make = [](ShellListRow& r, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            auto& it = *r._record;
            auto cell = runtime::make<RenDaoCell>(it.itemid, it.poolid, true, true);
            cell->data = r._record;
            cell->setFengYin(false);
            // Exchange rows show a count of 1; owned rows pass the real count to the cell but keep
            // it hidden.
            cell->setCount(r._mode == Mode::Owned ? it.count : 1);
            cell->setShowCount(r._mode != Mode::Owned);
            cell->setTouchable(true);
            return cell;
        } },
    { .name = "name", .kind = Kind::Custom, .x = alignLeft("cell", 130),
        .y = [](const Ctx& c) { return c["cell"].y() - ShellRowParts::lift(c); }, .bind = to<&ShellListRow::_nameTf>,
        .make = [](ShellListRow& r, const Ctx& c) { return field(c, 200, r._record->name, FontSize::NORMAL(), "left"); } },
    { .name = "caption", .kind = Kind::Custom, .x = alignLeft("name"),
        .y = below("name"),
        .make = [](ShellListRow&, const Ctx& c) { return field(c, 110, "品质：", FontSize::NORMAL(), "left"); } },
    { .name = "grade", .kind = Kind::Custom, .scale = 1, .x = alignLeft("caption", 90),
        .y = alignTop("caption", 5),
        .make = [](ShellListRow& r, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return components::layout::image(GameUI::atlas_icon, "icon_apt_" + std::to_string(r._record->apt));
        } },
    { .name = "soulIcon", .region = "icon_jingqi", .x = alignLeft("caption"),
        .y = below("caption"), .when = ShellRowParts::exchange },
    { .name = "price", .kind = Kind::Custom, .x = rightOf("soulIcon"),
        .y = alignTop("soulIcon"), .when = ShellRowParts::exchange, .bind = to<&ShellListRow::_jingQiTf>,
        .make = [](ShellListRow& r, const Ctx& c) {
            return field(c, 80, std::to_string(r._record->jingqi), FontSize::LITTLE_SMALL(), "left");
        } },
    { .name = "att", .kind = Kind::Custom, .x = ShellRowParts::bonusX, .y = ShellRowParts::bonusY, .bind = to<&ShellListRow::_att>,
        .make = ShellRowParts::bonus<0> },
    { .name = "att2", .kind = Kind::Custom, .x = alignLeft("att"),
        // An owned row lifts its second bonus 5 units more than the first.
        .y = [](const Ctx& c) { return c["att"].y() + (ShellRowParts::owned(c) ? 35 : 40) * c.u; },
        .when = ShellRowParts::two, .bind = to<&ShellListRow::_att2>, .make = ShellRowParts::bonus<1> },
    { .name = "wearer", .kind = Kind::Custom, .x = rightOf("name", -60),
        .y = alignTop("cell"), .when = ShellRowParts::owned, .bind = to<&ShellListRow::_zhuangBeiZheTf>,
        .make = [](ShellListRow& r, const Ctx& c) {
            const auto& who = r._record->zhuangbeizhe;
            // A shell nobody wears still gets its field, with empty text.
            return field(c, 200, who.empty() ? std::string() : "装备于" + who, FontSize::NORMAL(), nullptr);
        } },
    { .name = "level", .kind = Kind::Custom, .x = rightOf("grade", -65),
        .y = [](const Ctx& c) { return c["caption"].y() + ShellRowParts::lift(c) + 40 * c.u; }, .when = ShellRowParts::owned,
        .bind = to<&ShellListRow::_levelTf>,
        .make = [](ShellListRow& r, const Ctx& c) {
            // The lift that moved the caption up 15 units is added back in this entry's `y`, so
            // the level line stands equally low whether or not the row is lifted.
            return field(c, 200, "级别：" + std::to_string(r._record->level), FontSize::NORMAL(), nullptr);
        } },
    { .name = "levelUp", .kind = Kind::Button, .region = "btn_shengji_click", .down = "btn_shengji_clicked",
        .x = fromRight(10, "bg"),
        .y = wholeCentredIn("bg", 20),
        .when = ShellRowParts::owned, .tap = &ShellListRow::onTriggered, .bind = to<&ShellListRow::_duihuanBtn> },
    { .name = "exchange", .kind = Kind::Button, .region = "btn_duihuan_click", .down = "btn_duihuan_clicked",
        .x = fromRight(10, "bg"),
        .y = wholeCentredIn("bg"),
        .when = ShellRowParts::exchange, .tap = &ShellListRow::onTriggered, .bind = to<&ShellListRow::_duihuanBtn> },
};

// The mode is set once here: the layout conditions, the tap limits and the scroll handling all
// depend on it.
ShellListRow::ShellListRow(Mode mode)
    : VQListRender(false)
    , _mode(mode)
    // An owned cell opens however far the touch went; an exchange cell not after a sideways slide.
    , _cellTap(mode == Mode::Owned ? components::TapTracker::Limits { components::TapTracker::NEVER, components::TapTracker::NEVER }
                                   : RenDaoCellRow::CELL_TAP)
{
}

double ShellListRow::width() { return 494 * Constants::uiScale(); }

// Before the first build there is no background to measure, so a nominal 202 units is used.
double ShellListRow::height() { return _bg ? _bg->height() : 202 * Constants::uiScale(); }

void ShellListRow::setData(const Value& value)
{
    auto record = value.as<RenDaoItem>();
    // A value that holds no RenDaoItem leaves the row as it was. Records are compared by
    // reference, so changing fields of the shown record and setting it again redraws nothing.
    if (!record || record == _record)
        return;
    // The return comes before removeDis, so the placeholder neither clears nor replaces what is
    // drawn.
    if (_mode == Mode::Owned && record->uid == PRACTICE_PLACEHOLDER)
        return;
    removeDis();
    _data = value;
    // Set before the build, because the factories and conditions in kLayout read the shell from
    // here.
    _record = record;
    // A one-attribute shell keeps its "_white" key: the views opened from this record read it.
    whitenKey(*_record);
    components::layout::Options options;
    options.atlas = _record->atlas;
    components::layout::build(*this, kLayout, options);
}

void ShellListRow::removeDis()
{
    // From the first child to the last (-1), disposing of each.
    removeChildren(0, -1, true);
}

void ShellListRow::onCellTouch(engine::events::TouchEvent& event)
{
    if (!_cellTap.track(event, components::TapTracker::firstTouch(event)))
        return;
    // Holds a reference to the row while the hook runs, so the row outlives a handler that removes
    // it from its list.
    auto self = selfRef();
    cellTapped();
}

void ShellListRow::onTriggered()
{
    // A row not yet given a record has none, and dispose clears it; with this test the hook can
    // count on a record.
    if (_record)
        buttonPressed();
}

void ShellListRow::owner_scrollHandler()
{
    VQListRender::owner_scrollHandler();
    // An owned cell ignores the list's scrolling: any release opens it.
    if (_mode == Mode::Exchange)
        _cellTap.scrolled();
}

void ShellListRow::removedFromStageHandler()
{
    VQListRender::removedFromStageHandler();
    // A touch begun before the removal must not count as a tap if the row returns to the stage.
    _cellTap.cancel();
}

void ShellListRow::dispose()
{
    // Children go first, while the record is still held, then the record, then the base class's
    // own cleanup.
    removeDis();
    _record = nullptr;
    VQListRender::dispose();
}

}
