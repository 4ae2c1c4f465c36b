/*
 * Shows one atlas picture cut to a percentage of its length. Setters flag what changed, and draw()
 * mirrors the picture and recomputes the clip rectangle. If the atlas lacks the named region there
 * is no picture, and drawing does nothing.
 */
#include "lumo/skills/biping/XueTiaoItem.h"

#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"

namespace lumo::skills::biping {

XueTiaoItem::XueTiaoItem(std::string type, runtime::Ref<engine::textures::TextureAtlas> atlas)
    : _type(std::move(type)), _atlas(std::move(atlas))
{
}

// There is no range test here; XueTiao keeps its percentages within 0 to 100 before passing them
// on.
void XueTiaoItem::setValue(int32_t value)
{
    setInvalidating(_value, value, INVALIDATION_FLAG_DATA);
}

void XueTiaoItem::setReverse(bool value)
{
    setInvalidating(_reverse, value, INVALIDATION_FLAG_LAYOUT);
}

void XueTiaoItem::initialize()
{
    setTouchable(false);
    if (!_atlas || !_atlas->getRegion(_type))
        return;
    _image = runtime::make<engine::display::Image>(_atlas->getTexture(_type));
    _image->setY(-_image->texture()->height() / 2);
    addChild(_image);
}

void XueTiaoItem::draw()
{
    if (isInvalid(INVALIDATION_FLAG_LAYOUT)) {
        if (_image)
            _image->setScaleX(_reverse ? -1 : 1);
        // The clip depends on the direction too, so turning the bar must move the rectangle to the
        // other side of the origin.
        setclipData();
    }
    if (isInvalid(INVALIDATION_FLAG_DATA))
        setclipData();
}

void XueTiaoItem::setclipData()
{
    if (!_image)
        return;
    const double rmin = common::Constants::RationScreenMin;
    // A texture 200 wide with rmin 0.5 and value 25 gives 25. Reversed, the rectangle runs from
    // -25 to 0, otherwise from 0 to 25.
    const double width = _image->texture()->width() * rmin * _value * 0.01;
    const double height = _image->texture()->height() * rmin;
    setClipRect(std::make_shared<runtime::geom::Rectangle>(_reverse ? -width : 0, -0.5 * _image->texture()->height() * rmin,
        width, height));
}

void XueTiaoItem::dispose()
{
    _image = nullptr;
    _atlas = nullptr;
    ToolkitControl::dispose();
}

}
