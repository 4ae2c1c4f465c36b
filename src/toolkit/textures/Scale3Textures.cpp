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
    const bool vertical = _direction == DIRECTION_VERTICAL;
    // Places and lengths along the cut direction and across it, whichever way it runs.
    const double frameAlong = vertical ? frame.y : frame.x, frameAcross = vertical ? frame.x : frame.y;
    const double frameLength = vertical ? frame.height : frame.width, frameBreadth = vertical ? frame.width : frame.height;
    const double textureLength = vertical ? th : tw, textureBreadth = vertical ? tw : th;
    auto rect = [vertical](double along, double side, double length, double breadth) {
        return vertical ? Rectangle { side, along, breadth, length } : Rectangle { along, side, length, breadth };
    };
    auto cut = [this](TextureRef& target, const Rectangle& region, bool framed, const Rectangle& pieceFrame) {
        target = Texture::fromTexture(_texture, &region, framed ? &pieceFrame : nullptr);
    };

    const double third = frameLength - first - second;
    const double regionStart = first + frameAlong;
    const double regionEnd = third - (frameLength - textureLength) - frameAlong;
    const bool hasStart = regionStart != first;
    const bool hasSideBefore = frameAcross != 0;
    const bool hasSideAfter = (frameBreadth - frameAcross) != textureBreadth;
    const bool hasEnd = regionEnd != third;
    const bool hasSides = hasSideBefore || hasSideAfter;
    cut(_first, rect(0, 0, regionStart, textureBreadth), hasSides || hasStart, rect(frameAlong, frameAcross, first, frameBreadth));
    cut(_second, rect(regionStart, 0, second, textureBreadth), hasSides, rect(0, frameAcross, second, frameBreadth));
    cut(_third, rect(regionStart + second, 0, regionEnd, textureBreadth), hasSides || hasEnd,
        rect(0, frameAcross, third, frameBreadth));
}

}
