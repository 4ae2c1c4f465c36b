/*
 * Assembles an item cell from a data object by running layout tables over it. setData stores the
 * object, builds the pictures, then builds the marks, which are placed by the picture and so must
 * come second. The caption and the count badge are added by their own calls and are placed by the
 * background's size and the stored item type, which is why data goes in first. Each of these paths
 * ends by flattening the cell, so what it shows includes the latest change.
 */
#include "lumo/ui/components/VQCell.h"

#include <cmath>

#include "engine/display/DisplayObject.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/fonts/FontSize.h"
#include "toolkit/display/Scale9Image.h"

namespace lumo::ui::components {

using lumo::common::Constants;
using lumo::common::VQUtil;
using engine::display::DisplayObject;
using engine::text::TextField;
using runtime::Ref;
using runtime::Value;

Ref<DisplayObject> cellImage(const Value& piece, const Value& atlas)
{
    // Tried in this order: a display object is used itself, not copied; a texture gets a new
    // Image; anything else is taken as a region name, which needs an atlas.
    if (auto object = piece.as<DisplayObject>())
        return object;
    if (auto texture = piece.as<engine::textures::Texture>())
        return runtime::make<engine::display::Image>(texture);
    if (atlas.isNullish())
        return nullptr;
    return VQUtil::getImage(piece.toString(), atlas, false);
}

VQCell::VQCell() = default;

void VQCell::flattenCell() { flatten(); }

using namespace layout::vocabulary;

namespace {

// An empty string, 0, null and undefined all count as not given.
bool given(const Ctx& c, const char* key) { return c.owner<VQCell>().data()[key].toBoolean(); }

// The picture of this data, or the one an earlier data left.
DisplayObject* iconOf(const Ctx& c) { return c.has("icon") ? &c["icon"] : c.owner<VQCell>().iconLayer().get(); }

// Marks must be display objects; a name or a texture gives none. The check for a picture also
// protects the position functions below, which use it without asking.
bool markGiven(const Ctx& c, const char* key) { return iconOf(c) && c.owner<VQCell>().data()[key].as<DisplayObject>(); }

// A mark centred on the picture, 5 units in.
double onIconX(const Ctx& c) { return iconOf(c)->x() + (iconOf(c)->width() - c.it().width()) * 0.5 + 5 * c.u; }
// With u = 1, a picture at y 5 and 90 high and a mark 30 high give 5 + 30 + 5 = 40.
double onIconY(const Ctx& c) { return iconOf(c)->y() + (iconOf(c)->height() - c.it().height()) * 0.5 + 5 * c.u; }

}

const layout::Row<VQCell> VQCell::kPictures[] = {
    { .name = "bg", .kind = Kind::Custom, .scale = 1, .when = [](const Ctx& c) { return given(c, "bg"); },
        .make = [](VQCell& cell, const Ctx&) {
            // Before the shell's atlas exists a region name gives no background, but a ready
            // display object or texture still works.
            return cellImage(cell._data["bg"], GameUI::atlas_icon ? Value(GameUI::atlas_icon) : Value::null());
        } },
    { .name = "front", .kind = Kind::Custom, .scale = 1, .x = rw(5), .y = r(5), .when = [](const Ctx& c) { return given(c, "front"); },
        .make = [](VQCell& cell, const Ctx&) { return cellImage(cell._data["front"], Value("ICON")); } },
    { .name = "icon", .kind = Kind::Custom, .scale = 1, .x = rw(5), .y = r(5), .when = [](const Ctx& c) { return given(c, "icon"); },
        .make = [](VQCell& cell, const Ctx&) {
            // With no atlas passed, a name gives no picture here. The result may therefore be null
            // and is checked before use.
            auto icon = cellImage(cell._data["icon"], Value::null());
            if (icon)
                icon->setTouchable(false);
            return icon;
        } },
};

// The marks on the picture, read through the pictures' table.
const layout::Row<VQCell> VQCell::kMarks[] = {
    { .name = "keyingMask", .kind = Kind::Custom, .scale = 1, .x = onIconX, .y = onIconY,
        .when = [](const Ctx& c) { return markGiven(c, "keyingMask"); },
        .make = [](VQCell& cell, const Ctx&) { return cell._data["keyingMask"].as<DisplayObject>(); } },
    { .name = "mask", .kind = Kind::Custom, .scale = 1, .x = onIconX, .y = onIconY,
        .when = [](const Ctx& c) { return markGiven(c, "mask"); },
        .make = [](VQCell& cell, const Ctx&) { return cell._data["mask"].as<DisplayObject>(); } },
    { .name = "keyingType", .kind = Kind::Custom, .scale = 1, .x = [](const Ctx& c) { return iconOf(c)->x(); },
        .y = [](const Ctx& c) { return iconOf(c)->y(); }, .when = [](const Ctx& c) { return markGiven(c, "keyingType"); },
        .make = [](VQCell& cell, const Ctx&) { return cell._data["keyingType"].as<DisplayObject>(); } },
};

layout::Built VQCell::buildPictures()
{
    auto built = layout::build(*this, kPictures);
    for (auto [name, layer] : { std::pair { "bg", &_bg }, { "front", &_front }, { "icon", &_icon } }) {
        if (auto made = built[name])
            *layer = made;
    }
    return built;
}

void VQCell::setData(const Value& value)
{
    // Editing the fields of the current object and passing it in again does nothing; a change
    // needs a new object. Null or undefined given to a fresh cell also ends here, since _data
    // starts as null.
    if (value.looseEquals(_data))
        return;
    // Stored before building, because the tables read their keys from the cell's data.
    _data = value;
    const auto pictures = buildPictures();
    // Passing the pictures as `earlier` lets the marks find this data's icon; without a new one
    // they use the picture already in the cell.
    layout::build(*this, kMarks, { .earlier = &pictures });
    flattenCell();
}

void VQCell::setText(const std::string& value)
{
    double u = Constants::uiScale();
    if (!_text) {
        // Made once, on the first text; later calls only change the words and the position.
        _text = runtime::make<TextField>(static_cast<int32_t>(150 * u), static_cast<int32_t>(30 * u), "", "Verdana");
        _text->setFontSize(fonts::FontSize::LITTLE_SMALL());
        _text->setBold(true);
        _text->setColor(color_);
        _text->setTouchable(false);
        _text->setVAlign("top");
        // A long name shrinks onto the caption's one line instead of wrapping past its foot.
        _text->setAutoScale(true);
        addChild(_text);
    }
    _text->setText(value);
    // Centred on the background, and placed anew for each text. A caption 150 wide on a cell 100
    // wide starts at -25 and overhangs by 25 on either side; before there is a background the cell
    // counts as 0 by 0.
    _text->setX((width() - _text->width()) * 0.5);
    _text->setY(height() + VQUtil::numberDPITrans(_textOffsetY));
    flattenCell();
}

std::string VQCell::countLabel(int32_t count, bool silver)
{
    // Rounds down: 123456 silver reads "12万", while the same count of another item stays "123456".
    if (silver)
        return std::to_string(static_cast<int64_t>(std::floor(count / 10000.0))) + "万";
    return std::to_string(count);
}

namespace {

double badgeWidth(const Ctx& c)
{
    // Measures the stored label, so setCount has to update _shownCount before it builds the badge.
    return VQUtil::getTextWidth(c.owner<VQCell>().shownCount(), fonts::FontSize::LITTLE_SMALL(), false) + 5 * c.u;
}

}

// Made again for every count, so the label stays centred on a badge that grew.
const layout::Row<VQCell> VQCell::kCount[] = {
    { .name = "numBg", .kind = Kind::Scale9, .shared = &GameUI::atlas_icon, .region = "bg_point", .grid = { 10, 10, 15, 10 },
        .scale = layout::px(1), .width = badgeWidth, .height = 30,
        .x = fromRight(0, owner), .y = layout::px(0) },
    { .name = "numTxt", .kind = Kind::Text, .size = fonts::FontSize::LITTLE_SMALL, .color = 0xFFFFFE, .hAlign = "center",
        .width = [](const Ctx& c) { return badgeWidth(c) + 60 * c.u; }, .height = 30,
        .x = alignLeft("numBg", -30), .y = alignTop("numBg") },
};

void VQCell::setCount(int32_t value)
{
    bool silver = _data["type"].isString() && _data["type"].asString() == lumo::common::enum_::ItemType::YinBi;
    // Below ten thousand the unit form reads "0万": no badge, as the item icon does.
    if (silver && value < 10000)
        return;
    if (!GameUI::atlas_icon)
        return;
    _shownCount = countLabel(value, silver);
    // The old badge and label are removed first, or each new count would be drawn over the last.
    layout::drop(_numBg);
    layout::drop(_numTxt);
    // The label is 60 units wider than the badge and starts 30 to its left, so they share a
    // centre: at u = 1 a badge spanning 0 to 40 has a label from -30 to 70, both centred on 20.
    const auto built = layout::build(*this, kCount);
    _numBg = built["numBg"];
    _numTxt = std::dynamic_pointer_cast<TextField>(built["numTxt"]);
    if (_numTxt)
        _numTxt->setText(_shownCount);
    flattenCell();
}

// Only the background counts; the front, the marks, the caption and the badge never change the
// cell's size.
double VQCell::width() { return _bg ? _bg->width() : 0; }

double VQCell::height() { return _bg ? _bg->height() : 0; }

void VQCell::dispose()
{
    for (auto* layer : { &_bg, &_icon, &_front }) {
        if (*layer) {
            (*layer)->removeFromParent(true);
            *layer = nullptr;
        }
    }
    if (_text) {
        _text->removeFromParent(true);
        _text = nullptr;
    }
    // Lets go of the data object and of any display objects it holds.
    _data = Value::null();
    ToolkitControl::dispose();
}

}
