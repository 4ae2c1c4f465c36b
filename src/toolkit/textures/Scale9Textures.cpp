#include "toolkit/textures/Scale9Textures.h"

#include "engine/textures/Texture.h"
#include "runtime/Errors.h"

namespace toolkit::textures {

using engine::textures::Texture;
using runtime::geom::Rectangle;

Scale9Textures::Scale9Textures(TextureRef texture, const Rectangle& scale9Grid)
    : _texture(std::move(texture))
    , _scale9Grid(scale9Grid)
{
    if (!_texture)
        throw runtime::TypeError("Cannot access a property or method of a null object reference.", 1009);
    _texture->addImage(this);
    initialize();
}

Scale9Textures::~Scale9Textures()
{
    if (_texture)
        _texture->forgetImage(this);
}

void Scale9Textures::dispose()
{
    if (_texture) {
        _texture->removeImage(this);
        _texture.reset();
    }
    for (TextureRef* piece : { &_bottomCenter, &_bottomLeft, &_bottomRight, &_topCenter, &_topLeft, &_topRight,
             &_middleCenter, &_middleLeft, &_middleRight }) {
        if (*piece) {
            (*piece)->dispose();
            piece->reset();
        }
    }
}

void Scale9Textures::initialize()
{
    const Rectangle frame = _texture->frame();
    const double tw = _texture->width();
    const double th = _texture->height();
    const Rectangle& grid = _scale9Grid;

    const double left = grid.x;
    const double center = grid.width;
    const double right = frame.width - grid.width - grid.x;
    const double top = grid.y;
    const double middle = grid.height;
    const double bottom = frame.height - grid.height - grid.y;

    // Sizes inside the texture itself, which may be trimmed out of its frame.
    const double regionLeft = left + frame.x;
    const double regionTop = top + frame.y;
    const double regionRight = right - (frame.width - tw) - frame.x;
    const double regionBottom = bottom - (frame.height - th) - frame.y;

    const bool hasLeft = regionLeft != left;
    const bool hasTop = regionTop != top;
    const bool hasRight = regionRight != right;
    const bool hasBottom = regionBottom != bottom;

    struct Piece {
        TextureRef* target;
        Rectangle region;
        bool framed;
        Rectangle frame;
    };
    const Piece pieces[] = {
        { &_topLeft, { 0, 0, regionLeft, regionTop }, hasLeft || hasTop, { frame.x, frame.y, left, top } },
        { &_topCenter, { regionLeft, 0, center, regionTop }, hasTop, { 0, frame.y, center, top } },
        { &_topRight, { regionLeft + center, 0, regionRight, regionTop }, hasRight || hasTop,
            { 0, frame.y, right, top } },
        { &_middleLeft, { 0, regionTop, regionLeft, middle }, hasLeft, { frame.x, 0, left, middle } },
        { &_middleCenter, { regionLeft, regionTop, center, middle }, false, {} },
        { &_middleRight, { regionLeft + center, regionTop, regionRight, middle }, hasRight, { 0, 0, right, middle } },
        { &_bottomLeft, { 0, regionTop + middle, regionLeft, regionBottom }, hasBottom || hasLeft,
            { frame.x, 0, left, bottom } },
        { &_bottomCenter, { regionLeft, regionTop + middle, center, regionBottom }, hasBottom,
            { 0, 0, center, bottom } },
        { &_bottomRight, { regionLeft + center, regionTop + middle, regionRight, regionBottom },
            hasRight || hasBottom, { 0, 0, right, bottom } },
    };
    for (const Piece& piece : pieces)
        *piece.target = Texture::fromTexture(_texture, &piece.region, piece.framed ? &piece.frame : nullptr);
}

}
