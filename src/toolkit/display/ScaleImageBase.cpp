/*
 * Holds the state and drawing cycle common to the sliced images. Setters compare, store and raise
 * a flag; the subclass's validate turns the flags into batch contents when render, flatten or the
 * FLATTEN event calls it. Bounds and hit tests use the stored rectangle instead of the batch, so
 * they follow a new size even before the next validate.
 */
#include "toolkit/display/ScaleImageBase.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/display/QuadBatch.h"
#include "engine/events/Event.h"
#include "runtime/Errors.h"
#include "runtime/Listener.h"
#include "toolkit/utils/bounds.h"

namespace toolkit::display {

using engine::display::DisplayObject;
using runtime::geom::Point;
using runtime::geom::Rectangle;

ScaleImageBase::~ScaleImageBase() = default;

void ScaleImageBase::refuseNullTextures(const char* kind)
{
    throw runtime::IllegalOperationError(std::string(kind) + " textures cannot be null.");
}

void ScaleImageBase::texturesChanged(const Rectangle& frame)
{
    _frame = frame;
    _propertiesChanged = true;
    _layoutChanged = true;
}

engine::display::Image& ScaleImageBase::stampFrom(runtime::Ref<engine::display::Image>& helper,
    const runtime::Ref<engine::textures::Texture>& texture)
{
    // The texture matters only when the stamp is created; the validate methods set their own for
    // each piece.
    if (!helper)
        helper = runtime::make<engine::display::Image>(texture);
    // The stamp keeps the settings of the last image that used it, so both are set on each use.
    helper->setSmoothing(_smoothing);
    helper->setColor(_color);
    return *helper;
}

void ScaleImageBase::releaseStamp(runtime::Ref<engine::display::Image>& helper)
{
    if (helper) {
        helper->dispose();
        helper.reset();
    }
}

void ScaleImageBase::finishConstruction(double textureScale)
{
    _textureScale = textureScale;
    _hitArea = Rectangle();
    // Needs _frame, so texturesChanged must have run before.
    readjustSize();
    _batch = runtime::make<engine::display::QuadBatch>();
    _batch->setTouchable(false);
    addChild(_batch);
    addEventListener(engine::events::Event::FLATTEN, runtime::listener(this, &ScaleImageBase::flattenHandler));
}

Rectangle ScaleImageBase::getBounds(DisplayObject* targetSpace)
{
    if (targetSpace == this)
        return { _hitArea.x, _hitArea.y, _hitArea.width, _hitArea.height };
    return utils::transformedBounds(getTransformationMatrix(targetSpace), _hitArea);
}

DisplayObject* ScaleImageBase::hitTest(const Point& localPoint, bool forTouch)
{
    // Visibility and touchability count only for touches; other queries go by the rectangle alone.
    if (forTouch && (!visible() || !touchable()))
        return nullptr;
    return _hitArea.containsPoint(localPoint) ? this : nullptr;
}

void ScaleImageBase::render(engine::core::RenderSupport& support, double parentAlpha)
{
    // Must precede the Sprite call, which draws the batch as a child.
    validate();
    Sprite::render(support, parentAlpha);
}

void ScaleImageBase::flatten()
{
    validate();
    Sprite::flatten();
}

void ScaleImageBase::flattenHandler()
{
    // When flatten has just validated, the flags are clear and this does nothing; otherwise it
    // brings the batch up to date.
    validate();
}

void ScaleImageBase::setWidth(double value)
{
    if (_width == value)
        return;
    // The hit area must follow the size, as bounds and hits are read from it alone.
    _hitArea.width = value;
    _width = value;
    _layoutChanged = true;
}

void ScaleImageBase::setHeight(double value)
{
    if (_height == value)
        return;
    _hitArea.height = value;
    _height = value;
    _layoutChanged = true;
}

void ScaleImageBase::setTextureScale(double value)
{
    if (_textureScale == value)
        return;
    // The width and height stay as they are; readjustSize applies the new scale to them.
    _textureScale = value;
    _layoutChanged = true;
}

void ScaleImageBase::setSmoothing(std::string_view value)
{
    if (_smoothing == value)
        return;
    _smoothing.assign(value);
    _propertiesChanged = true;
}

void ScaleImageBase::setColor(uint32_t value)
{
    if (_color == value)
        return;
    _color = value;
    _propertiesChanged = true;
}

void ScaleImageBase::readjustSize()
{
    // A frame 60 wide at scale 2 gives 120. This replaces a size set by hand.
    setWidth(_frame.width * _textureScale);
    setHeight(_frame.height * _textureScale);
}

const runtime::PropertyTable& ScaleImageBase::staticPropertyTable()
{
    using runtime::property;
    using runtime::Value;
    // The smoothing entry is written out by hand because its setter needs the Value turned into a
    // string first.
    static const runtime::PropertyEntry entries[] = {
        property<&ScaleImageBase::textureScale, &ScaleImageBase::setTextureScale>("textureScale"),
        property<&ScaleImageBase::color, &ScaleImageBase::setColor>("color"),
        { "smoothing", [](runtime::Object& o) -> Value { return static_cast<ScaleImageBase&>(o).smoothing(); },
            [](runtime::Object& o, const Value& v) { static_cast<ScaleImageBase&>(o).setSmoothing(v.toString()); } },
    };
    static const runtime::PropertyTable table { &Sprite::staticPropertyTable(), entries };
    return table;
}

}
