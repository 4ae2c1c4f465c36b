/*
 * Builds and updates one row of the formation page from two layout tables. create() builds the
 * fixed parts from kRows once; setRowData() replaces the grade icon and head through kMember each
 * time the member changes. A tap on the background goes out through selectFun and a tap on the
 * button through changeFun, so the row itself decides nothing about selection or order. The
 * methods that change what the row shows end with flatten().
 */
#include "lumo/ui/displays/team/BuZhenCell.h"

#include "engine/display/Image.h"
#include "engine/text/BitmapFont.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/TouchGate.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "toolkit/display/Scale9Image.h"

namespace lumo::ui::displays::team {

using namespace components::layout::vocabulary;
using components::layout::Row;
using fonts::FontSize;
using lumo::common::Constants;
using lumo::common::VQUtil;

// Nested in the class so that the tables can bind the row's private handles and call its private
// makeBackground().
struct BuZhenCell::Layout {
    // Built once per row. The background comes first, as the name, quality label and button take
    // their positions from it.
    static constexpr Row<BuZhenCell> kRows[] = {
        { .name = "bg", .kind = Kind::Custom, .bind = to<&BuZhenCell::_bg>,
            .make = [](BuZhenCell& row, const Ctx&) { return row.makeBackground(false); } },
        { .name = "name", .kind = Kind::Text, .size = FontSize::NORMAL, .bold = true, .hAlign = "left", .width = 250, .height = 40,
            .x = components::layout::rw(140), .y = centredIn("bg"),
            .bind = to<&BuZhenCell::_nameTxt> },
        { .name = "quality", .region = "label_quality", .x = share(0.5),
            .y = centredIn("bg"), .bind = to<&BuZhenCell::_qualityLabel> },
        { .name = "level", .kind = Kind::Custom, .x = share(0.5, 1, 100),
            .y = alignTop("quality"), .bind = to<&BuZhenCell::_levelLabel>,
            .make = [](BuZhenCell&, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
                auto font = fonts::FontManager::labelFont();
                auto label = runtime::make<components::VQIconLabel>(150 * c.u, FontSize::NORMAL(), 0x442E13, font ? font->name() : std::string());
                label->setIcon("level", runtime::Value("ICON"));
                // The label takes no touches, so it does not answer a tap in place of the
                // background, which holds the selection listener.
                label->setTouchable(false);
                return label;
            } },
        // The background's height is scaled once more here, as the row has always placed it.
        { .name = "exchange", .kind = Kind::Button, .region = "btn_change", .down = "btn_change_down",
            .x = fromRight(10, "bg"),
            .y = [](const Ctx& c) { return c["bg"].y() + (c["bg"].height() * c.u - c.it().height()) * 0.5; }, .hidden = true,
            .tap = &BuZhenCell::onExchange, .bind = to<&BuZhenCell::_btn> },
    };

    // Made again for every member: the grade letter (a role the table lacks has none) and
    // the head.
    static const runtime::Value& apt(const Ctx& c) { return c.owner<BuZhenCell>()._data["apt"]; }
    // Reads the member from _data, so that field must be set before this table is built. An apt of
    // 3 gives the region "icon_apt_3"; an apt that is neither number nor string gives no icon. The
    // background belongs to kRows, so its height is read through the _bg handle.
    static constexpr Row<BuZhenCell> kMember[] = {
        { .name = "grade", .shared = &GameUI::atlas_icon, .regionOf = [](const Ctx& c) { return "icon_apt_" + apt(c).toString(); },
            .x = share(0.5, 1, 50),
            .y = [](const Ctx& c) { return c.owner<BuZhenCell>()._bg ? (c.owner<BuZhenCell>()._bg->height() - c.it().height()) * 0.5 : 0; },
            .when = [](const Ctx& c) { return GameUI::atlas_icon && (apt(c).isNumber() || apt(c).isString()); },
            .bind = to<&BuZhenCell::_qualityIcon> },
        { .name = "head", .kind = Kind::Custom, .scale = components::layout::px(0.9), .x = components::layout::rw(30),
            .y = components::layout::r(3), .bind = to<&BuZhenCell::_cell>,
            .make = [](BuZhenCell& row, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
                auto head = runtime::make<components::RoleHeadCell>(runtime::ecma::toInt32(row._data["role_id"].toNumber()),
                    runtime::ecma::toInt32(row._data["poolid"].toNumber()), false);
                head->setTouchable(false);
                return head;
            } },
    };
};

BuZhenCell::BuZhenCell(runtime::Ref<engine::textures::TextureAtlas> atlas) : _atlas(std::move(atlas))
{
}

// Rows are to be made through here: the constructor only stores the atlas, and a row made by it
// alone has no parts.
runtime::Ref<BuZhenCell> BuZhenCell::create(runtime::Ref<engine::textures::TextureAtlas> atlas)
{
    auto row = runtime::make<BuZhenCell>(std::move(atlas));
    components::layout::build(*row, Layout::kRows, { .atlas = row->_atlas });
    row->flatten();
    return row;
}

// Serves both the first build and each change of selection. The touch listener is attached here
// because every new image needs its own; without it a row would stop reacting to taps once its
// highlight had changed.
runtime::Ref<engine::display::DisplayObject> BuZhenCell::makeBackground(bool selected)
{
    const double u = Constants::uiScale();
    // A nine-part image can be widened to the whole stage without stretching its corners sideways.
    auto bg = VQUtil::getScale9Image(selected ? "list_selected" : "list_common", runtime::Value(_atlas),
        runtime::geom::Rectangle(50, 50, 30 * u, 30 * u));
    bg->setScaleY(u);
    bg->setWidth(Constants::StageWidth());
    bg->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &BuZhenCell::selectFunHandler));
    return bg;
}

void BuZhenCell::setSelect(bool value)
{
    // An unchanged state returns early, so the page can clear the selection on all rows without
    // rebuilding each background.
    if (value == _isSelected)
        return;
    _isSelected = value;
    components::layout::drop(_bg);
    auto bg = makeBackground(value);
    // Index 0 puts the new background beneath the text, head and button, which stay in place.
    addChildAt(bg, 0);
    _bg = bg;
    flatten();
}

// The page also uses this as a state: a row that shows its exchange button cannot be selected.
bool BuZhenCell::btnVisible() const
{
    return _btn && _btn->visible();
}

void BuZhenCell::setBtnVisible(bool value)
{
    if (_btn)
        _btn->setVisible(value);
    flatten();
}

void BuZhenCell::setRowData(const runtime::Value& value)
{
    if (value.strictEquals(_data))
        return;
    // The old icon and head go first, since the build below makes new ones and binds them to the
    // same handles. A member without a grade then leaves no icon from the one before.
    components::layout::drop(_qualityIcon);
    components::layout::drop(_cell);
    // Must come before the build of kMember, whose icon and head read the new member from _data.
    _data = value;
    _index = runtime::ecma::toInt32(value["index"].toNumber());
    if (_nameTxt)
        _nameTxt->setText(value["name"].isNullish() ? std::string() : value["name"].toString());
    if (_levelLabel)
        _levelLabel->setText(value["level"].toString());
    components::layout::build(*this, Layout::kMember);
    flatten();
}

double BuZhenCell::height()
{
    // The background alone counts as the row's height, whatever the other parts cover; the page
    // uses it to see whether the last row reaches the buttons. Without a background it is 0.
    return _bg ? _bg->height() : 0;
}

void BuZhenCell::selectFunHandler(engine::events::TouchEvent& event)
{
    // Only a finished touch counts. The callback is tested because calling an empty std::function
    // throws.
    if (components::TouchGate::ended(event) && selectFun)
        selectFun(*this);
}

void BuZhenCell::onExchange()
{
    if (changeFun)
        changeFun(*this);
}

void BuZhenCell::dispose()
{
    // The callbacks hold a reference to the page, so they are let go before the base class takes
    // the row down.
    selectFun = nullptr;
    changeFun = nullptr;
    VQToolkitControl::dispose();
}

}
