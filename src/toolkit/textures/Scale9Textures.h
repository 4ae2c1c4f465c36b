#pragma once

#include <string>

#include "runtime/Object.h"
#include "runtime/geom/Rectangle.h"
#include "engine/Forward.h"

namespace toolkit::textures {

// One texture cut into a 3 × 3 grid of sub-textures around a centre cell, for skins that
// stretch without distorting their corners. Counts as a user of the source texture while
// it lives; the pieces are its own.
class Scale9Textures final : public runtime::Object {
public:
    using TextureRef = runtime::Ref<engine::textures::Texture>;

    // scale9Grid is the centre cell in the coordinates of the texture's frame. A null
    // texture is a TypeError.
    Scale9Textures(TextureRef texture, const runtime::geom::Rectangle& scale9Grid);
    ~Scale9Textures() override;

    std::string className() const override { return "toolkit.textures::Scale9Textures"; }

    // Stops using the source texture (which its image count may then dispose) and disposes
    // the pieces. The source itself belongs to the caller and is not disposed here.
    void dispose();

    const TextureRef& texture() const { return _texture; }
    const runtime::geom::Rectangle& scale9Grid() const { return _scale9Grid; }
    const TextureRef& topLeft() const { return _topLeft; }
    const TextureRef& topCenter() const { return _topCenter; }
    const TextureRef& topRight() const { return _topRight; }
    const TextureRef& middleLeft() const { return _middleLeft; }
    const TextureRef& middleCenter() const { return _middleCenter; }
    const TextureRef& middleRight() const { return _middleRight; }
    const TextureRef& bottomLeft() const { return _bottomLeft; }
    const TextureRef& bottomCenter() const { return _bottomCenter; }
    const TextureRef& bottomRight() const { return _bottomRight; }

private:
    void initialize();

    TextureRef _texture;
    runtime::geom::Rectangle _scale9Grid;
    TextureRef _topLeft;
    TextureRef _topCenter;
    TextureRef _topRight;
    TextureRef _middleLeft;
    TextureRef _middleCenter;
    TextureRef _middleRight;
    TextureRef _bottomLeft;
    TextureRef _bottomCenter;
    TextureRef _bottomRight;
};

}
