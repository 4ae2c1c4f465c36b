/*
 * Shows one aura in two layers: fixed parts such as the background, captions, value fields and
 * upgrade button, and pictures that depend on the item's kind. setData drops the last item's
 * pictures, makes sure the fixed parts are there, builds the new pictures and then fills in the
 * texts, since one text is placed by a picture. The upgrade button leads to choose(), which hands
 * the row's item to the aura manager before changing the page.
 */
#include "lumo/ui/components/listRender/XinFaListRender.h"

#include "engine/display/Image.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/components/listRender/CrewRowLayout.h"
#include "lumo/ui/data/XinFaDataManager.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::components::listRender {

using fonts::FontSize;
using namespace layout::vocabulary;
using lumo::common::Constants;
using runtime::Value;
using DisplayRef = runtime::Ref<engine::display::DisplayObject>;

namespace {

// The kind's type number of a row item; -1 when it has none of the four.
int32_t kindOf(const Value& item)
{
    const Value& type = item["type"];
    // Only real numbers count: a text "2" gives -1, while 2.7 is cut to 2. Both 4 and -1 fall
    // outside the range and give -1.
    int32_t kind = type.isNumber() ? type.toInt32() : -1;
    return kind >= 0 && kind < 4 ? kind : -1;
}

runtime::Ref<engine::text::TextField> valueText()
{
    auto font = fonts::FontManager::commonFont();
    // The "0" stands only until setData writes the item's value.
    auto field = layout::text(100, 40, "0", FontSize::LITTLE_SMALL(), 0x552C10);
    // Without the common font the field keeps the one it was made with.
    if (font)
        field->setFontName(font->name());
    field->setBold(true);
    field->setHAlign("left");
    field->setVAlign("top");
    field->setTouchable(false);
    return field;
}

DisplayRef caption(std::string_view text, const Ctx& c)
{
    auto made = fittedCaption(text, 75, 30, c, 0x442E13);
    // The cast is unchecked, so fittedCaption has to return a text field.
    auto& field = static_cast<engine::text::TextField&>(*made);
    field.setHAlign("left");
    field.setVAlign("top");
    return made;
}

}

// Befriended by the row class; the tables below use it to get from a layout context to the row and
// its kind.
struct XinFaRowParts {
    static XinFaListRender& row(const Ctx& c) { return c.owner<XinFaListRender>(); }
    static int32_t kind(const Ctx& c) { return kindOf(row(c).data()); }
    static bool hasKind(const Ctx& c) { return kind(c) >= 0; }
};

// Parts that are the same for every aura. The level label and the button are placed against the
// part named "bg", so that name has to stay in step with theirs.
const XinFaListRender::Row XinFaListRender::kFixed[] = {
    { .name = "bg", .region = "list_bg", .bind = to<&XinFaListRender::_bg> },
    // The two captions stand 30 units apart and 75 before their values.
    { .name = "nowLabel", .kind = Kind::Custom, .x = layout::rw(165), .y = layout::r(55),
        .make = [](XinFaListRender&, const Ctx& c) { return caption("当前：", c); } },
    { .name = "soulLabel", .kind = Kind::Custom, .x = layout::rw(165), .y = layout::r(85),
        .make = [](XinFaListRender&, const Ctx& c) { return caption("灵力：", c); } },
    { .name = "level", .kind = Kind::Custom, .x = leftFromRight(135, "bg"), .y = layout::r(25),
        .bind = to<&XinFaListRender::_levelTxt>, .make = [](XinFaListRender&, const Ctx&) -> DisplayRef {
            auto label = runtime::make<VQIconLabel>(100, 6, 0);
            label->setIcon("icon_level", Value(std::static_pointer_cast<runtime::Object>(GameUI::atlas_icon)));
            label->setTouchable(false);
            return label;
        } },
    { .name = "soul", .kind = Kind::Custom, .x = layout::rw(240), .y = layout::r(92), .bind = to<&XinFaListRender::_soulTxt>,
        .make = [](XinFaListRender&, const Ctx&) -> DisplayRef { return valueText(); } },
    { .name = "now", .kind = Kind::Custom, .x = layout::rw(240), .y = layout::r(62), .bind = to<&XinFaListRender::_nowTxt>,
        .make = [](XinFaListRender&, const Ctx&) -> DisplayRef { return valueText(); } },
    { .name = "upgrade", .kind = Kind::Button, .region = "btn_levelup", .down = "btn_levelup_down", .icon = "btn_levelup_text",
        .downIcon = "btn_levelup_text_down", .x = fromRight(30, "bg"),
        .y = fromBottom(25, "bg"), .tap = &XinFaListRender::choose,
        .bind = to<&XinFaListRender::_upgradeBtn> },
};

// Parts that depend on the kind, all under the same hasKind condition: an item of unknown kind
// gets none of them. This also keeps nameIcon, which aligns to "cell", from being asked for when
// the cell is left out by its kind.
const XinFaListRender::Row XinFaListRender::kItem[] = {
    { .name = "cell", .kind = Kind::Custom, .x = layout::rw(30), .y = layout::r(20), .when = XinFaRowParts::hasKind,
        .bind = to<&XinFaListRender::_cell>, .make = [](XinFaListRender&, const Ctx& c) -> DisplayRef {
            // Type 2 gives "imagetype_2" here, "jue_2" for the name and "icon_attack+" for the
            // type icon.
            auto image = layout::image(rowAtlas(XinFaRowParts::row(c)), "imagetype_" + std::to_string(XinFaRowParts::kind(c)));
            if (image)
                image->setScale(c.u);
            return image;
        } },
    { .name = "nameIcon", .kind = Kind::Custom, .x = layout::rw(165), .y = alignTop("cell"),
        .when = XinFaRowParts::hasKind, .bind = to<&XinFaListRender::_nameIcon>, .make = [](XinFaListRender&, const Ctx& c) -> DisplayRef {
            return layout::image(rowAtlas(XinFaRowParts::row(c)), "jue_" + std::to_string(XinFaRowParts::kind(c)));
        } },
    { .name = "typeIcon", .kind = Kind::Custom, .x = layout::rw(240), .y = layout::r(60), .when = XinFaRowParts::hasKind,
        .bind = to<&XinFaListRender::_typeIcon>, .make = [](XinFaListRender&, const Ctx& c) -> DisplayRef {
            auto image = layout::image(GameUI::atlas_icon, "icon_" + getTypeName(XinFaRowParts::kind(c)) + "+");
            // The scale is set only if a picture was made.
            if (image)
                image->setScale(c.u);
            return image;
        } },
};

std::string XinFaListRender::getTypeName(int32_t type)
{
    return type >= 0 && type < 4 ? TYPE_NAMES[type] : std::string();
}

std::string XinFaListRender::soulText(const Value& item)
{
    // A soul of 120 and a soulMax of 300 give "120/300"; with soulMax missing the slash stays, as
    // "120/".
    return data::support::textOf(item["soul"]) + "/" + data::support::textOf(item["soulMax"]);
}

layout::Built XinFaListRender::buildFixedParts(const layout::Options& options)
{
    return layout::build(*this, kFixed, options);
}

double XinFaListRender::height()
{
    // Until the background exists, a scaled 150 stands in for its height.
    return _bg ? _bg->height() : 150 * Constants::uiScale();
}

void XinFaListRender::setData(const Value& data)
{
    // Handing over the same object again redraws nothing, even if its fields have changed since.
    if (data.strictEquals(_data))
        return;
    _data = data;
    // Done before the checks below, so that an item that is no object doesn't keep the pictures of
    // the one before it.
    dropItemParts();
    if (!buildFixed() || !data.isObject())
        return;
    unflatten();
    auto own = layout::build(*this, kItem, itemOptions());
    if (_nowTxt) {
        // The bonus starts at the type icon's right edge: an icon at 240 that is 40 wide puts it
        // at 280. Without an icon it takes the icon's own place. This has to follow the kItem
        // build, which makes the icon.
        _nowTxt->setX(_typeIcon ? _typeIcon->x() + _typeIcon->width() : 240 * Constants::RationScreenWidth);
        _nowTxt->setText(data::support::textOf(data["value"]));
    }
    if (_levelTxt)
        _levelTxt->setCount(data["level"].toInt32());
    if (_soulTxt)
        _soulTxt->setText(soulText(data));
    // Hands the new pictures over for the next dropItemParts; own must not be used after the move.
    keepItemParts(std::move(own));
    flatten();
}

void XinFaListRender::choose()
{
    const auto& hub = game::handlers::GameHandle::getInstance();
    // Without the aura manager or an object item the button does nothing.
    if (!hub || !hub->data() || !hub->data()->xinFaData || !_data.isObject())
        return;
    // Stored before the page swap, so that the page being opened can already find the chosen aura.
    hub->data()->xinFaData->selectXinFa = _data;
    if (hub->ui())
        hub->ui()->swapPage("01010401");
}

}
