/*
 * Keeps an icon, a text field and a sprite of digits as optional children and lines the last two
 * up against the icon. Successful calls that change the icon, text, number or padding end in
 * draw(), which does nothing until there is an icon, so text may be set before or after it. A
 * count has to follow the icon it belongs to, because setIcon() drops the number first.
 */
#include "lumo/ui/components/VQIconLabel.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQCommonUI.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Log.h"

namespace lumo::ui::components {

using lumo::common::Constants;
using lumo::common::VQUtil;

// The default 6 is a marker that is swapped for LITTLE_SMALL(), so a caller that passes 6 gets
// that size as well and not a literal 6.
VQIconLabel::VQIconLabel(double width, int32_t fontsize, uint32_t color, std::string fontName)
    : _fontsize(fontsize == DEFAULT_FONT_SIZE ? fonts::FontSize::LITTLE_SMALL() : fontsize), _color(color),
      _fontName(std::move(fontName)), _width(width)
{
}

void VQIconLabel::dispose()
{
    if (_icon) {
        _icon->removeFromParent(true);
        _icon = nullptr;
    }
    if (_txt) {
        _txt->removeFromParent(true);
        _txt = nullptr;
    }
    _image = nullptr;
    Sprite::dispose();
}

double VQIconLabel::width()
{
    // Counts from the label's own left edge, so a text at x 46 that measures 60 gives 106. The
    // icon and the number add nothing by themselves.
    if (_txt)
        return _txt->x() + _txt->textBounds().width;
    return 100 * Constants::uiScale();
}

double VQIconLabel::height()
{
    return 20;
}

void VQIconLabel::setTxtWidth(double value)
{
    if (_txt)
        _txt->setWidth(value);
}

void VQIconLabel::setIcon(const std::string& name, const runtime::Value& source)
{
    if (_icon) {
        removeChild(_icon.get(), false);
        _icon = nullptr;
    }
    dropNumber();
    if (source.isString() && source.asString() == "ICON") {
        if (GameUI::atlas_icon)
            _icon = VQUtil::getImage("icon_" + name, runtime::Value(GameUI::atlas_icon));
    } else if (source.isString()) {
        _icon = VQUtil::getImage(name, source);
    } else if (auto atlas = source.as<engine::textures::TextureAtlas>()) {
        if (auto texture = atlas->getTexture(name))
            _icon = runtime::make<engine::display::Image>(texture);
    }
    // Returning here skips draw(), so a text that is already there keeps its last position.
    if (!_icon) {
        runtime::trace("VQIconLabel: no icon texture \"" + name + "\"");
        return;
    }
    _icon->setScale(Constants::uiScale());
    addChild(_icon);
    draw();
}

void VQIconLabel::setIconPaddingX(double value)
{
    _iconPaddingX = value;
    draw();
}

void VQIconLabel::setIconPaddingY(double value)
{
    _iconPaddingY = value;
    draw();
}

std::string VQIconLabel::text() const
{
    return _txt ? _txt->text() : std::string();
}

void VQIconLabel::setText(std::string_view value)
{
    if (_txt) {
        _txt->setText(value);
    } else {
        double s = Constants::uiScale();
        _txt = runtime::make<engine::text::TextField>(runtime::ecma::toInt32(_width), runtime::ecma::toInt32(40 * s), value,
            "Verdana", 12, 0x000000, false);
        _txt->setFontSize(_fontsize);
        _txt->setHAlign("left");
        _txt->setVAlign("top");
        // 0 keeps the field's own colour.
        if (_color != 0)
            _txt->setColor(_color);
        _txt->setFontName(_fontName);
        addChild(_txt);
        // This gap lasts only while a padding is set. Otherwise the draw() below replaces it:
        // beside an icon 40 wide at scale 2 the text goes from x 45 to 46.
        if (_icon) {
            _txt->setX(_icon->width() + 5);
            _txt->setY((_icon->height() - _txt->textBounds().height) / 2);
        }
    }
    // A large font's line is taller than 40 units: the field holds it whole, with its gutters,
    // unless the label shrinks its text to the field it was given.
    if (double line = std::ceil(_txt->textBounds().height) + 4; !_txt->autoScale() && line > _txt->height())
        _txt->setHeight(line);
    draw();
}

void VQIconLabel::setCount(int32_t value)
{
    // The old sprite has to go before _image is overwritten, or it would stay on the label as a
    // child that no field refers to.
    dropNumber();
    _image = common::VQCommonUI::getNumberImage(value, "hei_");
    addChild(_image);
    draw();
}

void VQIconLabel::setColor(uint32_t value)
{
    _color = value;
    if (_txt)
        _txt->setColor(value);
}

void VQIconLabel::draw()
{
    if (!_icon)
        return;
    // With either padding set, only the icon is moved; text and number stay where they were.
    if (_iconPaddingX == 0 && _iconPaddingY == 0) {
        // For an icon 40 by 40 at scale 2 and a text 24 high this gives x 46 and y 8. A text
        // taller than the icon gets a negative y and sticks out equally above and below.
        double x = _icon->width() + 3 * Constants::uiScale();
        if (_txt) {
            _txt->setX(x);
            _txt->setY((_icon->height() - _txt->textBounds().height) / 2);
        }
        if (_image) {
            _image->setX(x);
            _image->setY((_icon->height() - _image->height()) / 2);
        }
        return;
    }
    _icon->setX(_iconPaddingX);
    _icon->setY(_iconPaddingY);
}

void VQIconLabel::dropNumber()
{
    if (!_image)
        return;
    _image->removeChildren(0, -1, true);
    _image->removeFromParent(true);
    _image = nullptr;
}

}
