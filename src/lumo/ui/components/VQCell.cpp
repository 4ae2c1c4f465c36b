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

void VQCell::centreOnIcon(DisplayObject& mark)
{
    double u = Constants::uiScale();
    mark.setScale(u);
    mark.setX(_icon->x() + (_icon->width() - mark.width()) * 0.5 + 5 * u);
    mark.setY(_icon->y() + (_icon->height() - mark.height()) * 0.5 + 5 * u);
}

void VQCell::setData(const Value& value)
{
    if (value.looseEquals(_data))
        return;
    _data = value;
    double u = Constants::uiScale();
    if (value["bg"].toBoolean()) {
        Value atlas = GameUI::atlas_icon ? Value(GameUI::atlas_icon) : Value::null();
        if (auto bg = cellImage(value["bg"], atlas)) {
            _bg = bg;
            _bg->setScale(u);
            addChild(_bg);
        }
    }
    if (value["front"].toBoolean()) {
        if (auto front = cellImage(value["front"], Value("ICON"))) {
            _front = front;
            _front->setScale(u);
            _front->setMx(5);
            _front->setMy(5);
            addChild(_front);
        }
    }
    if (value["icon"].toBoolean()) {
        if (auto icon = cellImage(value["icon"], Value::null())) {
            _icon = icon;
            _icon->setScale(u);
            _icon->setMx(5);
            _icon->setMy(5);
            _icon->setTouchable(false);
            addChild(_icon);
        }
    }
    if (_icon) {
        for (const char* key : { "keyingMask", "mask" }) {
            if (auto mark = value[key].as<DisplayObject>()) {
                centreOnIcon(*mark);
                addChild(mark);
            }
        }
        if (auto type = value["keyingType"].as<DisplayObject>()) {
            type->setScale(u);
            type->setX(_icon->x());
            type->setY(_icon->y());
            addChild(type);
        }
    }
    flattenCell();
}

void VQCell::setText(const std::string& value)
{
    double u = Constants::uiScale();
    if (!_text) {
        _text = runtime::make<TextField>(static_cast<int32_t>(150 * u), static_cast<int32_t>(30 * u), "", "Verdana");
        _text->setFontSize(fonts::FontSize::LITTLE_SMALL());
        _text->setBold(true);
        _text->setColor(color_);
        _text->setTouchable(false);
        _text->setVAlign("top");
        addChild(_text);
    }
    _text->setText(value);
    _text->setX((width() - _text->width()) * 0.5);
    _text->setY(height() + VQUtil::numberDPITrans(_textOffsetY));
    flattenCell();
}

std::string VQCell::countLabel(int32_t count, bool silver)
{
    if (silver)
        return std::to_string(static_cast<int64_t>(std::floor(count / 10000.0))) + "万";
    return std::to_string(count);
}

void VQCell::setCount(int32_t value)
{
    bool silver = _data["type"].isString() && _data["type"].asString() == lumo::common::enum_::ItemType::YinBi;
    // Below ten thousand the unit form reads "0万": no badge, as the item icon does.
    if (silver && value < 10000)
        return;
    if (!GameUI::atlas_icon)
        return;
    double u = Constants::uiScale();
    std::string label = countLabel(value, silver);
    double badgeWidth = VQUtil::getTextWidth(label, fonts::FontSize::LITTLE_SMALL(), false) + 5 * u;
    if (!_numBg)
        _numBg = VQUtil::getScale9Image("bg_point", Value(GameUI::atlas_icon), { 10, 10, 15, 10 });
    _numBg->setWidth(badgeWidth);
    _numBg->setHeight(30 * u);
    _numBg->setX(width() - badgeWidth);
    _numBg->setY(0);
    addChild(_numBg);
    if (!_numTxt) {
        _numTxt = runtime::make<TextField>(static_cast<int32_t>(badgeWidth + 60 * u), static_cast<int32_t>(30 * u), "",
            "Verdana", fonts::FontSize::LITTLE_SMALL(), 0, false);
    }
    _numTxt->setText(label);
    _numTxt->setX(_numBg->x() - 30 * u);
    _numTxt->setY(_numBg->y());
    _numTxt->setHAlign("center");
    _numTxt->setColor(0xFFFFFE);
    addChild(_numTxt);
    flattenCell();
}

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
    _data = Value::null();
    ToolkitControl::dispose();
}

}
