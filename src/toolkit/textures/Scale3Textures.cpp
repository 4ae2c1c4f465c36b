#include "toolkit/textures/Scale3Textures.h"

#include "engine/textures/Texture.h"
#include "runtime/Errors.h"

namespace toolkit::textures {

using engine::textures::Texture;
using runtime::geom::Rectangle;

Scale3Textures::Scale3Textures(TextureRef texture, double firstRegionSize, double secondRegionSize,
    std::string_view direction)
    : _texture(std::move(texture))
    , _firstRegionSize(firstRegionSize)
    , _secondRegionSize(secondRegionSize)
    , _direction(direction)
{
    if (!_texture)
        throw runtime::TypeError("Cannot access a property or method of a null object reference.", 1009);
    initialize();
}

void Scale3Textures::initialize()
{
    const Rectangle frame = _texture->frame();
    const double tw = _texture->width();
    const double th = _texture->height();
    const double first = _firstRegionSize;
    const double second = _secondRegionSize;
    auto cut = [this](TextureRef& target, const Rectangle& region, bool framed, const Rectangle& pieceFrame) {
        target = Texture::fromTexture(_texture, &region, framed ? &pieceFrame : nullptr);
    };

    if (_direction == DIRECTION_VERTICAL) {
        const double third = frame.height - first - second;
        const double regionTop = first + frame.y;
        const double regionBottom = third - (frame.height - th) - frame.y;
        const bool hasTop = regionTop != first;
        const bool hasLeft = frame.x != 0;
        const bool hasRight = (frame.width - frame.x) != tw;
        const bool hasBottom = regionBottom != third;
        cut(_first, { 0, 0, tw, regionTop }, hasLeft || hasRight || hasTop, { frame.x, frame.y, frame.width, first });
        cut(_second, { 0, regionTop, tw, second }, hasLeft || hasRight, { frame.x, 0, frame.width, second });
        cut(_third, { 0, regionTop + second, tw, regionBottom }, hasLeft || hasRight || hasBottom,
            { frame.x, 0, frame.width, third });
        return;
    }

    const double third = frame.width - first - second;
    const double regionLeft = first + frame.x;
    const double regionRight = third - (frame.width - tw) - frame.x;
    const bool hasLeft = regionLeft != first;
    const bool hasTop = frame.y != 0;
    const bool hasBottom = (frame.height - frame.y) != th;
    const bool hasRight = regionRight != third;
    cut(_first, { 0, 0, regionLeft, th }, hasLeft || hasTop || hasBottom, { frame.x, frame.y, first, frame.height });
    cut(_second, { regionLeft, 0, second, th }, hasTop || hasBottom, { 0, frame.y, second, frame.height });
    cut(_third, { regionLeft + second, 0, regionRight, th }, hasTop || hasBottom || hasRight,
        { 0, frame.y, third, frame.height });
}

}
