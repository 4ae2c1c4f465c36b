/*
 * Draws a bordered rectangle from nine textures by stamping one shared Image into the batch up to
 * nine times. Layout is deferred: flags raised by the base class setters make validate rebuild the
 * whole batch on the next draw, and it returns early while they are clear. Border sizes come from
 * the frame, the grid and the texture scale, and the centre column and middle row take what is
 * left of the width and height.
 */
#include "toolkit/display/Scale9Image.h"

#include "engine/display/Image.h"
#include "engine/display/QuadBatch.h"
#include "engine/textures/Texture.h"
#include "toolkit/textures/Scale9Textures.h"

namespace toolkit::display {

using engine::display::Image;

Scale9Image::Scale9Image(runtime::Ref<textures::Scale9Textures> textures, double textureScale)
{
    // The frame must be known before finishConstruction, which derives the first size from it.
    setTextures(std::move(textures));
    finishConstruction(textureScale);
}

Scale9Image::~Scale9Image() = default;

void Scale9Image::setTextures(runtime::Ref<textures::Scale9Textures> value)
{
    replaceTextures(_textures, std::move(value), "Scale9Image");
}

void Scale9Image::dispose()
{
    Sprite::dispose();
    // The textures are owned here, and clearing the reference makes later validate calls return at
    // once.
    if (_textures) {
        _textures->dispose();
        _textures.reset();
    }
    // The shared stamp may still refer to a texture disposed above; whichever nine-slice image
    // validates next makes a fresh one.
    releaseStamp(helperImage);
    // Already disposed as a child above; a batch frees its buffers only once.
    if (_batch) {
        _batch->dispose();
        _batch.reset();
    }
    removeAllChildren(true);
}

void Scale9Image::validate()
{
    if (!(_propertiesChanged || _layoutChanged) || !_textures || !_batch)
        return;
    _batch->reset();
    Image& stamp = stampFrom(helperImage, _textures->topLeft());

    const runtime::geom::Rectangle& grid = _textures->scale9Grid();
    const double s = _textureScale;
    // A 60 by 40 frame with a 40 by 20 grid at 10, 10, drawn at scale 2 and size 200 by 100, gives
    // borders of 20 on each side, a centre of 160 and a middle of 60.
    const double scaledLeft = grid.x * s;
    const double scaledTop = s * grid.y;
    const double scaledRight = s * (_frame.width - grid.x - grid.width);
    const double scaledCenter = _width - scaledLeft - scaledRight;
    const double scaledBottom = s * (_frame.height - grid.y - grid.height);
    const double scaledMiddle = _height - scaledTop - scaledBottom;

    enum class Column { Left, Center, Right };
    enum class Row { Top, Middle, Bottom };
    struct Piece {
        const runtime::Ref<engine::textures::Texture>& texture;
        Row row;
        Column column;
    };
    const Piece pieces[] = {
        { _textures->topLeft(), Row::Top, Column::Left },
        { _textures->topCenter(), Row::Top, Column::Center },
        { _textures->topRight(), Row::Top, Column::Right },
        { _textures->middleLeft(), Row::Middle, Column::Left },
        { _textures->middleCenter(), Row::Middle, Column::Center },
        { _textures->middleRight(), Row::Middle, Column::Right },
        { _textures->bottomLeft(), Row::Bottom, Column::Left },
        { _textures->bottomCenter(), Row::Bottom, Column::Center },
        { _textures->bottomRight(), Row::Bottom, Column::Right },
    };
    for (const Piece& piece : pieces) {
        const double rowSize = piece.row == Row::Top ? scaledTop : piece.row == Row::Middle ? scaledMiddle : scaledBottom;
        const double columnSize = piece.column == Column::Left ? scaledLeft
            : piece.column == Column::Center                  ? scaledCenter
                                                              : scaledRight;
        // The negated form also skips NaN. Columns are tested just before addImage: at width 30
        // the same skin has a centre of -10, so its centre column is left out.
        if (!(rowSize > 0))
            continue;
        stamp.setTexture(piece.texture);
        stamp.readjustSize();
        // Scale comes before position, because the left and top cases read the stamp's width and
        // height and need the scaled ones.
        stamp.setScaleY(s);
        stamp.setScaleX(s);
        // Left pieces are right-aligned to the grid line and top pieces bottom-aligned, so
        // corners overlap rather than shrink when the image is smaller than they are.
        switch (piece.column) {
        case Column::Left:
            stamp.setX(scaledLeft - stamp.width());
            break;
        case Column::Center:
            stamp.setX(scaledLeft);
            break;
        case Column::Right:
            stamp.setX(_width - scaledRight);
            break;
        }
        switch (piece.row) {
        case Row::Top:
            stamp.setY(scaledTop - stamp.height());
            break;
        case Row::Middle:
            stamp.setY(scaledTop);
            break;
        case Row::Bottom:
            stamp.setY(_height - scaledBottom);
            break;
        }
        // Only the stretching side is overridden: in the example above, the top centre piece
        // becomes 160 wide but keeps its scaled height.
        if (piece.column == Column::Center)
            stamp.setWidth(scaledCenter);
        if (piece.row == Row::Middle)
            stamp.setHeight(scaledMiddle);
        if (columnSize > 0)
            _batch->addImage(stamp, 1.0);
    }
    _propertiesChanged = false;
    _layoutChanged = false;
}

}
