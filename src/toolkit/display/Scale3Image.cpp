/*
 * Rebuilds a batch of up to three pieces when the size or a property has changed. Setters in the
 * base class only raise flags; validate, which the base runs before drawing, lays the pieces out
 * and clears the flags. The texture scale counts only in readjustSize and not in the layout, where
 * the ends scale with the cross size.
 */
#include "toolkit/display/Scale3Image.h"

#include "engine/display/Image.h"
#include "engine/display/QuadBatch.h"
#include "engine/textures/Texture.h"
#include "toolkit/textures/Scale3Textures.h"

namespace toolkit::display {

using engine::display::Image;

Scale3Image::Scale3Image(runtime::Ref<textures::Scale3Textures> textures, double textureScale)
{
    // Textures come first, since finishConstruction takes the initial size from their frame.
    setTextures(std::move(textures));
    finishConstruction(textureScale);
}

Scale3Image::~Scale3Image() = default;

void Scale3Image::setTextures(runtime::Ref<textures::Scale3Textures> value)
{
    replaceTextures(_textures, std::move(value), "Scale3Image");
}

void Scale3Image::dispose()
{
    // The stamp is shared, so the next three-slice image to validate makes a new one.
    releaseStamp(helperImage);
    Sprite::dispose();
}

void Scale3Image::validate()
{
    if (!(_propertiesChanged || _layoutChanged) || !_batch)
        return;
    _batch->reset();
    Image& stamp = stampFrom(helperImage, _textures->first());

    const double first = _textures->firstRegionSize();
    const double second = _textures->secondRegionSize();
    const runtime::Ref<engine::textures::Texture>* pieces[] = { &_textures->first(), &_textures->second(),
        &_textures->third() };
    // Offset and size of each piece along the direction.
    double position[3];
    double size[3];
    const bool vertical = _textures->direction() == textures::Scale3Textures::DIRECTION_VERTICAL;
    const double crossSize = vertical ? _width : _height;

    if (crossSize > 0) {
        const double scale = vertical ? _width / _frame.width : _height / _frame.height;
        const double length = vertical ? _height : _width;
        // A 100 by 20 horizontal frame with regions 10 and 80, drawn 300 wide and 40 high, has
        // scale 2: ends of 20 each, a middle of 260, and the third piece at 280.
        const double scaledFirst = first * scale;
        const double scaledThird = ((vertical ? _frame.height : _frame.width) - first - second) * scale;
        const double scaledSecond = length - scaledFirst - scaledThird;
        position[0] = 0;
        size[0] = scaledFirst;
        position[1] = scaledFirst;
        size[1] = scaledSecond;
        position[2] = length - scaledThird;
        size[2] = scaledThird;
        for (int i = 0; i < 3; ++i) {
            stamp.setTexture(*pieces[i]);
            stamp.readjustSize();
            if (vertical) {
                stamp.setX(0);
                stamp.setY(position[i]);
                stamp.setWidth(_width);
                stamp.setHeight(size[i]);
            } else {
                stamp.setX(position[i]);
                stamp.setY(0);
                stamp.setWidth(size[i]);
                stamp.setHeight(_height);
            }
            // At width 30 the same skin has a middle of -10, so that piece is left out and the
            // ends overlap.
            if (size[i] > 0)
                _batch->addImage(stamp, 1.0);
        }
    }
    _propertiesChanged = false;
    _layoutChanged = false;
}

}
