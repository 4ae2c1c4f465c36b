/*
 * Builds and fills the part that equipment rows have in common. initialize makes the fixed widgets
 * once from kLayout and then lets the derived row add its own through buildOwn; setData stores the
 * item, refreshes the texts, rebuilds the item-dependent pieces from kItem and then calls fillOwn.
 * Both paths end in flatten, so changes made to a row outside them need a flatten of their own. A
 * touch on the icon comes in through onTouch and goes on to openInfo. The atlas and the window
 * callback are read from the EquipRows statics, so the atlas has to be set before a row is
 * initialized.
 */
#include "lumo/ui/components/listRender/EquipRowBase.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQCommonUI.h"
#include "lumo/ui/components/EquipIcon.h"
#include "lumo/ui/components/RefineMark.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/components/listRender/ItemRowParts.h"
#include "lumo/ui/data/rows/EquipRow.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "runtime/Singletons.h"
#include "toolkit/controls/List.h"

namespace lumo::ui::components::listRender {

using namespace layout::vocabulary;
using lumo::common::Constants;
using runtime::Value;

namespace {

using DisplayRef = runtime::Ref<engine::display::DisplayObject>;

// Unscaled; height() and rowHeight multiply it by the interface scale.
constexpr double ROW_HEIGHT = 165;
// The refine mark on the rows is drawn smaller than the windows'.
constexpr double MARK_SCALE = 0.8;

// The variable exists only for its initializer, which registers the reset while statics are set
// up; the comma expression then yields true. The reset drops the shared atlases and callbacks so
// they don't outlive the state they belong to.
const bool kResetRegistered = (runtime::registerSingletonReset([] {
    EquipRows::atlas = nullptr;
    EquipRows::openInfo = nullptr;
    EquipRows::selectAtlas = nullptr;
    EquipRows::selectPageGuide = nullptr;
}),
    true);

DisplayRef label(EquipRowBase& row, const Ctx& c, uint32_t colour)
{
    (void)row;
    // The label font can be missing, in which case an empty name is passed instead of reading
    // through null.
    auto font = fonts::FontManager::labelFont();
    auto made = runtime::make<VQIconLabel>(150, fonts::FontSize::LITTLE_SMALL(), colour, font ? font->name() : std::string());
    (void)c;
    return made;
}

double rowHeight(const Ctx& c) { return ROW_HEIGHT * c.u; }

}

const layout::Row<EquipRowBase> EquipRowBase::kLayout[] = {
    { .name = "bg", .region = "tiaowen", .y = fromBottom(0, layout::owner),
        .bind = to<&EquipRowBase::_bg> },
    { .name = "pattern", .region = "equip_diwen",
        .x = wholeCentredIn("bg"),
        .y = [](const Ctx& c) { return c["bg"].height() + (rowHeight(c) - c["bg"].height() - c.it().height()) / 2 - 24; } },
    { .name = "name", .kind = Kind::Custom, .x = 130, .y = 0, .bind = to<&EquipRowBase::_nameTxt>,
        .make = [](EquipRowBase& row, const Ctx& c) -> DisplayRef {
            // Made by hand because the colour comes from this row's Look, which a table shared by
            // all rows can't hold.
            auto field = layout::text(300 * c.u, 35 * c.u, "", fonts::FontSize::NORMAL(), row._look.nameColour);
            field->setHAlign("left");
            field->setVAlign("top");
            return field;
        } },
    { .name = "lv", .region = "lv", .x = fromRight(80, "bg"),
        .y = alignTop("name"), .bind = to<&EquipRowBase::_levelIcon> },
    { .name = "caption", .kind = Kind::Custom, .x = alignLeft("name"),
        .y = alignTop("name", 35), .bind = to<&EquipRowBase::_caption>,
        .make = [](EquipRowBase& row, const Ctx& c) -> DisplayRef {
            auto field = layout::text(100 * c.u, 30 * c.u, "品质：", fonts::FontSize::LITTLE_SMALL(), row._look.captionColour);
            field->setHAlign("left");
            field->setVAlign("top");
            return field;
        } },
    { .name = "attr", .kind = Kind::Custom, .x = alignLeft("name", 2),
        .y = alignTop("caption", 30), .bind = to<&EquipRowBase::_attLabel>,
        .make = [](EquipRowBase& row, const Ctx& c) { return label(row, c, row._look.labelColour); } },
    { .name = "price", .kind = Kind::Custom, .x = 10, .y = alignTop("attr", 45),
        .bind = to<&EquipRowBase::_priceTxt>,
        .make = [](EquipRowBase& row, const Ctx& c) {
            auto made = label(row, c, row._look.labelColour);
            // The cast holds because label() makes nothing but VQIconLabel objects.
            static_cast<VQIconLabel&>(*made).setIcon("gold", Value("ICON"));
            return made;
        } },
    { .name = "state", .kind = Kind::Text, .size = fonts::FontSize::LITTLE_SMALL, .hAlign = "right", .width = 300, .height = 30,
        .x = fromRight(5, "bg"), .y = alignTop("caption"),
        .bind = to<&EquipRowBase::_stateTxt> },
};

namespace {

// Dereferences without a test: kItem is built only from fillShared, which setData reaches only
// with a row set. Keep that order if kItem is ever built from elsewhere.
const data::rows::EquipRow& itemOf(const Ctx& c) { return *c.owner<EquipRowBase>().equipRow(); }

}

// The item's pieces, made again for every item: the level digits after the level caption,
// the icon, the grade badge 75 units after the name's start and the refine mark where the row
// puts it.
const layout::Row<EquipRowBase> EquipRowBase::kItem[] = {
    { .name = "digits", .kind = Kind::Custom, .x = rightOf("lv", 5), .y = alignTop("lv"),
        .when = [](const Ctx& c) { return c.has("lv"); }, .bind = to<&EquipRowBase::_levelTxt>,
        .make = [](EquipRowBase&, const Ctx& c) -> DisplayRef { return common::VQCommonUI::getNumberImage(itemOf(c).level, "hei_"); } },
    { .name = "icon", .kind = Kind::Custom, .x = layout::rw(10), .touch = &EquipRowBase::touchEventHandle,
        .bind = to<&EquipRowBase::_cell>,
        .make = [](EquipRowBase&, const Ctx& c) -> DisplayRef {
            return runtime::make<EquipIcon>(itemOf(c).equip_id, itemOf(c).poolid, false);
        } },
    itemrow::gradeAfterName<&EquipRowBase::_qualityIcon, &EquipRowBase::_nameTxt, 35>(
        [](const Ctx& c) { return "icon_apt_" + data::support::textOf(itemOf(c).apt); }),
    { .name = "refine", .kind = Kind::Custom,
        .when = [](const Ctx& c) { return GameUI::atlas_equip_jinglian && !components::refineMarkName(itemOf(c).jingLianLevel).empty(); },
        .bind = to<&EquipRowBase::_jinglianIcon>,
        .make = [](EquipRowBase& row, const Ctx& c) -> DisplayRef {
            // Where the mark goes differs by derived row, so the row places it here rather than
            // through x and y in the table. The result may be null, and then no placing is done.
            auto mark = components::refineMark(itemOf(c).jingLianLevel, MARK_SCALE);
            if (mark)
                row.placeRefineMark(*mark);
            return mark;
        } },
};

EquipRowBase::EquipRowBase(Look look) : VQListRender(false), _look(look) {}

double EquipRowBase::height()
{
    // At scale 2 this gives 330.
    return ROW_HEIGHT * Constants::uiScale();
}

void EquipRowBase::initialize()
{
    VQListRender::initialize();
    // The built parts are kept because the rows of kItem refer to "lv" and "name" by name.
    _fixed = layout::build(*this, kLayout, { .atlas = EquipRows::atlas });
    if (_priceTxt)
        _priceTxt->setTouchable(false);
    // After the shared widgets, since a derived row may measure them, as the button row does with
    // the strip. Flattening follows, so the derived widgets are included.
    buildOwn();
    flatten();
}

void EquipRowBase::setData(const Value& value)
{
    // Setting the item already held does nothing, even if its fields have changed since; to redraw
    // it, set null first and then the item again.
    if (value.strictEquals(_data))
        return;
    _data = value;
    // Null or a value of another type leaves _row null. The method then returns with the last
    // item's widgets still on show, but a tap on the icon no longer opens a window.
    _row = value.as<data::rows::EquipRow>();
    if (!_row)
        return;
    fillShared();
    fillOwn();
    flatten();
}

void EquipRowBase::fillShared()
{
    const data::rows::EquipRow& row = *_row;
    if (_nameTxt)
        _nameTxt->setText(data::support::textOf(row.name));
    // Must come before kItem is built, because the refine mark may be placed by this label's
    // width.
    if (_priceTxt)
        _priceTxt->setText(std::to_string(row.price));
    // The previous item's pieces go first; a new item without a refine mark would otherwise keep
    // the old one.
    layout::drop(_levelTxt);
    layout::drop(_cell);
    layout::drop(_qualityIcon);
    layout::drop(_jinglianIcon);
    // Passing the fixed parts lets these rows be placed against widgets from the earlier build.
    layout::build(*this, kItem, { .earlier = &_fixed });
    if (_stateTxt) {
        // A teamMember of -1 means nobody wears the piece. If it is worn but the name is absent,
        // only the prefix is shown.
        bool worn = row.teamMember != -1;
        _stateTxt->setText(worn ? "已装备于" + row.teamMemberName.value_or("") : "");
    }
    if (_attLabel) {
        _attLabel->setIcon(row.attrType.value_or(""), Value("ICON"));
        // The conversion cuts off the fraction, so 12.9 is shown as 12.
        _attLabel->setText(std::to_string(runtime::ecma::toInt32(row.attr)));
    }
}

void EquipRowBase::onTouch(engine::events::TouchEvent& event)
{
    // Touches are told apart by the object whose listener is running; those from anything but the
    // icon are ignored here.
    if (_cell && event.currentTarget() == _cell.get())
        openInfo();
}

void EquipRowBase::openInfo()
{
    auto equip = _row ? _row->content : nullptr;
    if (equip && EquipRows::openInfo)
        EquipRows::openInfo(equip, 1);
    // Runs even when no window was opened, so a tap on the icon halts the list in either case.
    if (auto* list = owner())
        list->stopScrolling();
}

void EquipRowBase::dispose()
{
    // The item and the fixed parts are let go before the base disposes, so this row no longer
    // holds references to widgets being torn down.
    _data = Value::null();
    _row = nullptr;
    _fixed = {};
    VQListRender::dispose();
}

}
