#include "lumo/ui/components/EquipCell.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::components {

using lumo::common::Constants;
using engine::display::DisplayObject;
using engine::display::Image;
using engine::text::TextField;
using runtime::Ref;

EquipCell::EquipCell() = default;

bool EquipCell::holds(const DisplayObject* child) const { return child && child->parent() == this; }

void EquipCell::setBackground(const Ref<engine::textures::Texture>& texture)
{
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
    addChild(_label);
    _label->setScale(u);
    double bgWidth = _bg ? _bg->width() : 0, bgHeight = _bg ? _bg->height() : 0;
    _label->setX((bgWidth - _label->width()) * 0.5);
    _label->setY((bgHeight - _label->height()) * 0.5);
    // The filled parts stay above the new label.
    for (const Ref<DisplayObject>& part : { Ref<DisplayObject>(_item), Ref<DisplayObject>(_txt), Ref<DisplayObject>(_lvBg),
             Ref<DisplayObject>(_lvTxt) }) {
        if (holds(part.get()))
            addChild(part);
    }
    invalidate(INVALIDATION_FLAG_SKIN);
}

void EquipCell::setIcon(const Ref<DisplayObject>& item)
{
    // The owner disposes items through reset().
    if (_item)
        _item->removeFromParent(false);
    if (holds(_bg.get()))
        removeChild(_bg.get(), false);
    _item = item;
    if (!_item)
        return;
    _item->setMx(Constants::icon_offsetX);
    _item->setMy(Constants::icon_offsetY);
    addChild(_item);
}

void EquipCell::setText(const std::string& value)
{
    if (_txt) {
        _txt->setText(value);
        return;
    }
    double u = Constants::uiScale();
    double bgWidth = _bg ? _bg->width() : width();
    _txt = runtime::make<TextField>(static_cast<int32_t>(bgWidth), static_cast<int32_t>(40 * u), value, "Verdana", 12, 0x000000, false);
    _txt->setVAlign("top");
    _txt->setFontSize(fonts::FontSize::LITTLE_SMALL());
    _txt->setColor(0x000000);
    _txt->setY(110 * u);
    _txt->setBold(true);
    addChild(_txt);
}

void EquipCell::setLevel(int32_t level, int32_t aptitude)
{
    double u = Constants::uiScale();
    layout::drop(_lvBg);
    _lvBg = layout::image(GameUI::atlas_icon, "corner_bg_" + std::to_string(aptitude));
    if (!_lvBg)
        return;
    _lvBg->setMx(Constants::icon_offsetX);
    _lvBg->setScale(u);
    _lvBg->setY(113 * u - _lvBg->height());
    addChild(_lvBg);
    if (_lvTxt) {
        // Just above the new corner.
        setChildIndex(_lvTxt.get(), getChildIndex(_lvBg.get()));
        _lvTxt->setText(std::to_string(level));
        return;
    }
    _lvTxt = runtime::make<TextField>(static_cast<int32_t>(_lvBg->width()), static_cast<int32_t>(_lvBg->height()),
        std::to_string(level), "Verdana", 12, 0x000000, false);
    _lvTxt->setMx(0);
    _lvTxt->setY(_lvBg->y());
    _lvTxt->setBold(true);
    _lvTxt->setColor(0xFFFFFE);
    _lvTxt->setVAlign("bottom");
    _lvTxt->setHAlign("center");
    _lvTxt->setFontSize(fonts::FontSize::getFontSizeFromPC(4));
    addChild(_lvTxt);
}

void EquipCell::setJingLian(int32_t level, int32_t aptitude)
{
    layout::drop(_jinglianBg);
    if (level == 0)
        return;
    double u = Constants::uiScale();
    _jinglianBg = layout::image(GameUI::atlas_equip_jinglian,
        "icon_right_down_" + std::to_string(level) + "_" + std::to_string(aptitude));
    if (!_jinglianBg)
        return;
    _jinglianBg->setScale(u);
    _jinglianBg->setX(115 * u - _jinglianBg->width());
    _jinglianBg->setY(115 * u - _jinglianBg->height());
    addChild(_jinglianBg);
}

void EquipCell::setMask(const Ref<engine::textures::Texture>& texture)
{
    if (!texture) {
        layout::drop(_mask);
        return;
    }
    double u = Constants::uiScale();
    _mask = runtime::make<Image>(texture);
    _mask->setTouchable(false);
    _mask->setScale(u);
    if (holds(_label.get())) {
        _mask->setX(_label->x() + (_label->width() - _mask->width()) * 0.5 - 2 * u);
        _mask->setY(_label->y() + (_label->height() - _mask->height()) * 0.5 - 2 * u);
    }
    if (holds(_item.get()))
        addChildAt(_mask, getChildIndex(_item.get()) + 1);
    else if (holds(_label.get()))
        addChildAt(_mask, getChildIndex(_label.get()) + 1);
    else
        addChildAt(_mask, std::min(1, numChildren()));
}

void EquipCell::setScale(double value)
{
    if (value == scaleX())
        return;
    ToolkitControl::setScale(value);
    for (int32_t i = 0; i < numChildren(); ++i) {
        auto child = getChildAt(i);
        if (child && !dynamic_cast<TextField*>(child.get()))
            child->setScale(child->scaleX() * value);
    }
}

double EquipCell::width() { return _bg ? _bg->width() : 105 * Constants::RationScreenMax; }

double EquipCell::height() { return _bg ? _bg->height() : 105 * Constants::RationScreenMax; }

void EquipCell::reset()
{
    layout::drop(_jinglianBg);
    layout::drop(_item);
    layout::drop(_lvTxt);
    layout::drop(_lvBg);
    if (_bg && !holds(_bg.get()))
        addChildAt(_bg, 0);
    if (_label && !holds(_label.get()))
        addChild(_label);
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
