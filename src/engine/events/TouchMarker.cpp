/*
 * Draws two identical rings, one at the pointer and one at its mirror image through a centre
 * point. Every move goes through moveMarker, which sets both rings from the centre, so the two
 * stay symmetric about it. The rings share one texture, which this object disposes of together
 * with itself.
 */
#include "engine/events/TouchMarker.h"

#include "engine/core/Engine.h"
#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "runtime/Ecma.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Shape.h"

namespace engine::events {

using runtime::Ref;

TouchMarker::TouchMarker() : mTexture(createTexture())
{
    for (int i = 0; i < 2; ++i) {
        auto marker = runtime::make<display::Image>(mTexture);
        // With the pivot in the middle of the image, a marker's x and y are the centre of its
        // ring.
        marker->setPivotX(mTexture->width() / 2);
        marker->setPivotY(mTexture->height() / 2);
        marker->setTouchable(false);
        addChild(marker);
    }
}

TouchMarker::~TouchMarker() = default;

void TouchMarker::dispose()
{
    if (mTexture)
        mTexture->dispose();
    display::Sprite::dispose();
}

// With the centre at 100 and the real marker at 60, the mock one is at 140. Moving to 80 puts the
// mock marker at 120, or at 160 when the centre moves along to 120.
void TouchMarker::moveMarker(double x, double y, bool withCenter)
{
    if (withCenter) {
        // Needs the marker's old position, so it has to run before setX and setY.
        mCenter.x += x - realMarker()->x();
        mCenter.y += y - realMarker()->y();
    }
    realMarker()->setX(x);
    realMarker()->setY(y);
    mockMarker()->setX(2 * mCenter.x - x);
    mockMarker()->setY(2 * mCenter.y - y);
}

void TouchMarker::moveCenter(double x, double y)
{
    mCenter.setTo(x, y);
    // Moving the real marker to where it already is recomputes the mock one about the new centre.
    moveMarker(realX(), realY());
}

// The child's index tells the markers apart: the constructor adds the real one first. Another
// child put in front would break both the lookup and the cast.
display::Image* TouchMarker::realMarker() const { return static_cast<display::Image*>(children().at(0).get()); }

display::Image* TouchMarker::mockMarker() const { return static_cast<display::Image*>(children().at(1).get()); }

double TouchMarker::realX() const { return realMarker()->x(); }

double TouchMarker::realY() const { return realMarker()->y(); }

double TouchMarker::mockX() const { return mockMarker()->x(); }

double TouchMarker::mockY() const { return mockMarker()->y(); }

Ref<textures::Texture> TouchMarker::createTexture()
{
    const double scale = core::Engine::currentContentScaleFactor();
    const double radius = 12 * scale;
    const int32_t side = runtime::ecma::toInt32(32 * scale);
    const double thickness = 1.5 * scale;
    // Taken from the truncated side, so the rings stay centred in the bitmap: at scale 1.3 the
    // side is 41 and the centre 20.5.
    const double centre = side / 2.0;

    runtime::display::Shape shape;
    auto& graphics = shape.graphics();
    graphics.lineStyle(thickness, 0x000000, 0.3);
    // At scale 1 this dark ring covers radii 12.75 to 14.25 and the white one 11.25 to 12.75, so
    // they meet without a gap and fit the half side of 16.
    graphics.drawCircle(centre, centre, radius + thickness);
    graphics.beginFill(0xFFFFFF, 0.4);
    graphics.lineStyle(thickness, 0xFFFFFF, 1.0);
    graphics.drawCircle(centre, centre, radius);
    graphics.endFill();

    auto bitmapData = runtime::make<runtime::display::BitmapData>(side, side, true, 0x0);
    bitmapData->draw(shape);
    return textures::Texture::fromBitmapData(bitmapData, false, false, scale);
}

}
