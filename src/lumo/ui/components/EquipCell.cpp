/*
 * Stacks the pictures and texts of one slot as children and swaps them as the owner fills and
 * empties it. setIcon() takes the background and the label off the cell but keeps them in their
 * fields, and reset() puts them back, so holds() and not a null test tells whether a part is on
 * show. The name, level corner and refine badge come from tables that read the cell's own fields,
 * which are therefore set before each build. The background's size places the label and sets the
 * name's width, so setBackground() comes first, and setLabel() comes before setMask().
 */
#include "lumo/ui/components/EquipCell.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::components {

using lumo::common::Constants;
using engine::display::DisplayObject;
using engine::display::Image;
using engine::text::TextField;
using runtime::Ref;

EquipCell::EquipCell() = default;

// A part may live on in its field while it is off the cell, so the parent decides. Null counts as
// not held.
bool EquipCell::holds(const DisplayObject* child) const { return child && child->parent() == this; }

void EquipCell::setBackground(const Ref<engine::textures::Texture>& texture)
{
    // A null texture leaves the present background as it is, unlike setLabel(), where null clears
    // the label.
    if (!texture)
        return;
    _bg = runtime::make<Image>(texture);
    _bg->setScale(Constants::uiScale());
    addChild(_bg);
}

void EquipCell::setLabel(const Ref<engine::textures::Texture>& texture)
{
    layout::drop(_label);
    if (!texture)
        return;
    double u = Constants::uiScale();
    _label = runtime::make<Image>(texture);
    _label->setScale(u);
    // Centres the label on the background: 105 wide with a label of 45 gives x = 30. Without a
    // background the size counts as 0 and the label is centred on the cell's origin.
    double bgWidth = _bg ? _bg->width() : 0, bgHeight = _bg ? _bg->height() : 0;
    _label->setX((bgWidth - _label->width()) * 0.5);
    _label->setY((bgHeight - _label->height()) * 0.5);
    // A filled slot names its item, not the slot: the label waits for reset().
    if (!holds(_item.get())) {
        addChild(_label);
        // The filled parts stay above the new label.
        for (const Ref<DisplayObject>& part : { Ref<DisplayObject>(_txt), Ref<DisplayObject>(_lvBg), Ref<DisplayObject>(_lvTxt) }) {
            // Parts that are off the cell are passed over, so raising the others doesn't bring
            // them back.
            if (holds(part.get()))
                addChild(part);
        }
    }
    invalidate(INVALIDATION_FLAG_SKIN);
}

void EquipCell::setIcon(const Ref<DisplayObject>& item)
{
    // The owner disposes items through reset().
    if (_item)
        _item->removeFromParent(false);
    // The false detaches without disposing, so width() and height() still measure by _bg while the
    // item covers the slot. This happens for a null item too; reset() brings the background back.
    if (holds(_bg.get()))
        removeChild(_bg.get(), false);
    // The slot's label would show around an icon smaller than the slot; reset() puts it back.
    if (holds(_label.get()))
        removeChild(_label.get(), false);
    _item = item;
    if (!_item)
        return;
    _item->setMx(Constants::icon_offsetX);
    _item->setMy(Constants::icon_offsetY);
    addChild(_item);
}

using namespace layout::vocabulary;

namespace {

EquipCell& cellOf(const Ctx& c) { return c.owner<EquipCell>(); }

}

// The name line under the picture, as wide as the background.
const layout::Row<EquipCell> EquipCell::kText[] = {
    { .name = "name", .kind = Kind::Text, .size = fonts::FontSize::LITTLE_SMALL, .bold = true, .vAlign = "top",
        .width = [](const Ctx& c) { return cellOf(c).backgroundImage() ? cellOf(c).backgroundImage()->width() : cellOf(c).width(); },
        .height = 40, .y = 110, .touchable = true },
};

void EquipCell::setTextColor(uint32_t value)
{
    // Kept even when there is no name line yet; setText() applies it when it builds the field.
    _textColor = value;
    if (_txt)
        _txt->setColor(value);
}

void EquipCell::setText(const std::string& value)
{
    // The field is built on the first call and reused afterwards, so its width is the one the
    // background had at that moment.
    if (!_txt) {
        _txt = std::dynamic_pointer_cast<TextField>(layout::build(*this, kText)["name"]);
        // A long name shrinks to the cell's width instead of running into its neighbour.
        if (_txt) {
            _txt->setAutoScale(true);
            _txt->setColor(_textColor);
        }
    }
    if (_txt)
        _txt->setText(value);
}

// The level corner of the grade at the picture's foot, its number on it; a number made for
// an earlier corner is kept and only moves above the new one.
const layout::Row<EquipCell> EquipCell::kLevel[] = {
    { .name = "corner", .shared = &GameUI::atlas_icon,
        .regionOf = [](const Ctx& c) { return "corner_bg_" + std::to_string(cellOf(c)._levelGrade); },
        .x = rw(5), .y = endAt(113) },
    { .name = "number", .kind = Kind::Text, .size = [](const Ctx&) { return double(fonts::FontSize::getFontSizeFromPC(4)); },
        .color = 0xFFFFFE, .bold = true, .hAlign = "center", .vAlign = "bottom", .width = widthOf("corner"),
        .height = heightOf("corner"), .x = 0, .y = alignTop("corner"),
        .when = [](const Ctx& c) { return c.has("corner") && !cellOf(c)._lvTxt; }, .touchable = true },
};

void EquipCell::setLevel(int32_t level, int32_t aptitude)
{
    layout::drop(_lvBg);
    if (!GameUI::atlas_icon)
        return;
    // Stored before the build because the corner's region reads it: aptitude 4 picks
    // "corner_bg_4".
    _levelGrade = aptitude;
    auto built = layout::build(*this, kLevel);
    _lvBg = std::dynamic_pointer_cast<Image>(built["corner"]);
    // The number's row needs the corner too, so without a corner there is no new number to write
    // on.
    if (!_lvBg)
        return;
    // On later calls the number's row is skipped and the old field is moved. The new corner is on
    // top: with the number at 3 and the corner at 4, taking the number out slides the corner to 3
    // and the number lands at 4, above it.
    if (auto number = std::dynamic_pointer_cast<TextField>(built["number"]))
        _lvTxt = number;
    else
        setChildIndex(_lvTxt.get(), getChildIndex(_lvBg.get()));
    _lvTxt->setText(std::to_string(level));
}

// The refine badge in the lower right corner.
const layout::Row<EquipCell> EquipCell::kRefine[] = {
    { .name = "refine", .shared = &GameUI::atlas_equip_jinglian,
        .regionOf = [](const Ctx& c) {
            return "icon_right_down_" + std::to_string(cellOf(c)._refineLevel) + "_" + std::to_string(cellOf(c)._refineGrade);
        },
        .x = endAt(115), .y = endAt(115) },
};

void EquipCell::setJingLian(int32_t level, int32_t aptitude)
{
    layout::drop(_jinglianBg);
    // Tested after the drop, so level 0 takes an earlier badge away.
    if (level == 0 || !GameUI::atlas_equip_jinglian)
        return;
    // Both fields go into the region's name: level 3 with aptitude 2 picks "icon_right_down_3_2".
    _refineLevel = level;
    _refineGrade = aptitude;
    _jinglianBg = std::dynamic_pointer_cast<Image>(layout::build(*this, kRefine)["refine"]);
}

void EquipCell::setMask(const Ref<engine::textures::Texture>& texture)
{
    if (!texture) {
        layout::drop(_mask);
        return;
    }
    double u = Constants::uiScale();
    _mask = runtime::make<Image>(texture);
    // Touches pass through the overlay to what lies under it.
    _mask->setTouchable(false);
    _mask->setScale(u);
    // Centred on the label, then moved 2 units left and up: with u = 1, a label at x 30 and 45
    // wide and a mask 105 wide give 30 - 30 - 2 = -2. The label's position is good for this even
    // while an item keeps it off the cell.
    if (_label) {
        _mask->setX(_label->x() + (_label->width() - _mask->width()) * 0.5 - 2 * u);
        _mask->setY(_label->y() + (_label->height() - _mask->height()) * 0.5 - 2 * u);
    }
    // Directly above the item, or above the label in an empty slot, so the texts added later stay
    // over it. With neither, index 1 is just over the background, and the minimum makes it 0 in a
    // cell with no children.
    if (holds(_item.get()))
        addChildAt(_mask, getChildIndex(_item.get()) + 1);
    else if (holds(_label.get()))
        addChildAt(_mask, getChildIndex(_label.get()) + 1);
    else
        addChildAt(_mask, std::min(1, numChildren()));
}

void EquipCell::setScale(double value)
{
    // The children's scales are multiplied, not set, so repeating the current value must not reach
    // the loop.
    if (value == scaleX())
        return;
    ToolkitControl::setScale(value);
    for (int32_t i = 0; i < numChildren(); ++i) {
        auto child = getChildAt(i);
        // Factors build up: a child at 2 goes to 1 after 0.5 and to 0.8 after a further 0.8.
        if (child && !dynamic_cast<TextField*>(child.get()))
            child->setScale(child->scaleX() * value);
    }
    // A label put away under an item keeps the cell's scale for its return.
    if (_label && !holds(_label.get()))
        _label->setScale(_label->scaleX() * value);
}

double EquipCell::width() { return _bg ? _bg->width() : 105 * Constants::RationScreenMax; }

double EquipCell::height() { return _bg ? _bg->height() : 105 * Constants::RationScreenMax; }

void EquipCell::reset()
{
    layout::drop(_jinglianBg);
    layout::drop(_item);
    layout::drop(_lvTxt);
    layout::drop(_lvBg);
    // Back at index 0, under the name line and any mask, which stay on the cell. The label
    // follows, so it lies above the background.
    if (_bg && !holds(_bg.get()))
        addChildAt(_bg, 0);
    if (_label && !holds(_label.get()))
        addChild(_label);
    // The name line is blanked rather than dropped, and setText() writes to the same field next
    // time.
    if (_txt)
        _txt->setText("");
    _data = runtime::Value::null();
}

void EquipCell::dispose()
{
    _data = runtime::Value::null();
    ToolkitControl::dispose();
}

}
