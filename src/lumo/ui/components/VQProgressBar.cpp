/*
 * Keeps a bar's skins, value and text settings in members and turns them into pictures in `draw`.
 * The layout setters store the new value and raise one flag, which `draw` tests before it lays
 * anything out. Skins given before the build wait in their members until the `kLayout` rows place
 * them; on the stage `swapSkin` puts them into their layers itself. The text field needs the
 * background, so `initialize` and `setBgSkin` both try to make it.
 */
#include "lumo/ui/components/VQProgressBar.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"

namespace lumo::ui::components {

using lumo::common::Constants;

namespace {

// The text field's own size when the owner gave none.
constexpr double DEFAULT_TEXT_SIZE = 12;

// Takes the member itself, so the slot is null afterwards and a second call does nothing.
void disposeImage(VQProgressBar::ImageRef& image)
{
    if (!image)
        return;
    image->removeFromParent();
    image->dispose();
    image = nullptr;
}

}

VQProgressBar::VQProgressBar(int32_t type) : _type(type) {}

// The old skin goes first, so callers must rule out that `skin` is the one already in the slot: it
// would be disposed and then kept.
bool VQProgressBar::swapSkin(ImageRef& slot, const ImageRef& skin, toolkit::core::ToolkitControl* layer)
{
    disposeImage(slot);
    slot = skin;
    if (!slot)
        return false;
    slot->setScale(Constants::uiScale());
    // Off the stage the skin only stays in its slot; before the build that is enough, as the
    // layout rows fetch it from there.
    if (!stage() || !layer)
        return false;
    layer->addChild(slot);
    return true;
}

void VQProgressBar::setBgSkin(const ImageRef& skin)
{
    if (skin == _bgSkin)
        return;
    if (swapSkin(_bgSkin, skin, _bgSkinLayer.get())) {
        if (_text)
            _text->setWidth(_bgSkin->width());
        else
            makeTextField();
    }
    invalidate(QE_PROGRESS_BAR_LAYOUT);
}

void VQProgressBar::setFillSkin(const ImageRef& skin)
{
    if (skin == _fillSkin)
        return;
    swapSkin(_fillSkin, skin, _fillSkinLayer.get());
    invalidate(QE_PROGRESS_BAR_LAYOUT);
}

// NaN needs its own test: both comparisons are false for it, so it would pass through the limits
// unchanged.
void VQProgressBar::setValue(double value)
{
    // NaN draws nothing rather than a fill of undefined width.
    if (std::isnan(value) || value < 0)
        value = 0;
    if (value > 1)
        value = 1;
    setInvalidating(_value, value, QE_PROGRESS_BAR_LAYOUT);
}

void VQProgressBar::setText(const std::string& text)
{
    _label = text;
    if (_text)
        _text->setText(_label);
    invalidate(QE_PROGRESS_BAR_LAYOUT);
}

void VQProgressBar::setFontColor(uint32_t color)
{
    _fontColor = color;
    invalidate(QE_PROGRESS_BAR_LAYOUT);
}

// Goes straight to the field without asking for a new layout; NaN selects the default size.
void VQProgressBar::setTextSize(double size)
{
    _textSize = size;
    if (_text)
        _text->setFontSize(std::isnan(_textSize) ? DEFAULT_TEXT_SIZE : _textSize);
}

void VQProgressBar::setPaddingLeft(double value)
{
    setInvalidating(_paddingLeft, value, QE_PROGRESS_BAR_LAYOUT);
}

void VQProgressBar::setPaddingTop(double value)
{
    setInvalidating(_paddingTop, value, QE_PROGRESS_BAR_LAYOUT);
}

void VQProgressBar::setTxtValign(const std::string& align)
{
    _txtValign = align;
    invalidate(QE_PROGRESS_BAR_LAYOUT);
}

// 0 means automatic: `draw` then centres the text on the fill, if there is one.
void VQProgressBar::setTextY(double value)
{
    _textY = value;
    invalidate(QE_PROGRESS_BAR_LAYOUT);
}

void VQProgressBar::validateBar() { invalidate(QE_PROGRESS_BAR_LAYOUT); }

using namespace layout::vocabulary;

// Each skin the owner gave before the build goes into its layer.
const layout::Row<VQProgressBar> VQProgressBar::kLayout[] = {
    { .name = "back", .kind = Kind::Control, .bind = to<&VQProgressBar::_bgSkinLayer> },
    { .name = "backSkin", .kind = Kind::Custom, .parent = "back", .when = [](const Ctx& c) { return bool(c.owner<VQProgressBar>()._bgSkin); },
        .make = [](VQProgressBar& bar, const Ctx&) -> DisplayRef { return bar._bgSkin; } },
    { .name = "fill", .kind = Kind::Control, .bind = to<&VQProgressBar::_fillSkinLayer> },
    { .name = "fillSkin", .kind = Kind::Custom, .parent = "fill", .when = [](const Ctx& c) { return bool(c.owner<VQProgressBar>()._fillSkin); },
        .make = [](VQProgressBar& bar, const Ctx&) -> DisplayRef { return bar._fillSkin; } },
};

// The text field takes the background skin's size, so it waits for that skin.
const layout::Row<VQProgressBar> VQProgressBar::kText[] = {
    { .name = "text", .kind = Kind::Custom,
        .when = [](const Ctx& c) { return !c.owner<VQProgressBar>()._text && c.owner<VQProgressBar>()._bgSkin; },
        .bind = to<&VQProgressBar::_text>,
        .make = [](VQProgressBar& bar, const Ctx&) -> DisplayRef {
            auto field = layout::text(bar._bgSkin->width(), bar._bgSkin->height(), bar._label,
                std::isnan(bar._textSize) ? DEFAULT_TEXT_SIZE : bar._textSize, bar._fontColor, true);
            field->setHAlign("center");
            return field;
        } },
};

void VQProgressBar::initialize()
{
    VQToolkitControl::initialize();
    layout::build(*this, kLayout);
    makeTextField();
    invalidate(QE_PROGRESS_BAR_LAYOUT);
}

// Can be called again at will: the row is skipped while a field exists or the background is
// lacking.
void VQProgressBar::makeTextField() { layout::build(*this, kText); }

void VQProgressBar::draw()
{
    VQToolkitControl::draw();
    if (!stage() || !isInvalid(QE_PROGRESS_BAR_LAYOUT))
        return;
    const double u = Constants::uiScale();
    if (_fillSkin) {
        _fillSkinLayer->setX(_paddingLeft);
        _fillSkinLayer->setY(_paddingTop);
        if (_type == 1) {
            // The fill keeps its full size and only its left part shows: 200 wide at a value of
            // 0.25 leaves a clip 50 wide.
            _fillSkinLayer->setClipRect(
                std::make_shared<runtime::geom::Rectangle>(0, 0, _fillSkin->width() * _value, _fillSkin->height()));
            _fillSkinLayer->validate();
            _fillSkinLayer->flatten();
        } else {
            // Measured from the texture, as the image's own width was already changed by the last
            // draw: a texture 300 wide at scale 0.5 and value 0.4 gives 60.
            _fillSkin->setWidth(_fillSkin->texture()->width() * u * _value);
            _fillSkinLayer->validate();
        }
    }
    if (_text) {
        // Half the height difference centres the text: layer y 4, a fill 20 high and a text 12
        // high give 8.
        if (_textY == 0 && _fillSkin)
            _text->setY(_fillSkinLayer->y() + (_fillSkin->height() - _text->height()) * 0.5);
        else if (_textY != 0)
            _text->setY(_textY);
        _text->setVAlign(_txtValign);
        _text->setColor(_fontColor);
    }
}

void VQProgressBar::dispose()
{
    // A skin given before the build is the bar's alone; the tree holds the layers and the text.
    disposeImage(_fillSkin);
    disposeImage(_bgSkin);
    // Last, so the skins have left their layers before the base disposes the children.
    VQToolkitControl::dispose();
}

}
