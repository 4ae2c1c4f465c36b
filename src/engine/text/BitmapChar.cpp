/*
 * Holds one glyph's texture, placement metrics and kerning amounts, and makes images that show it.
 */
#include "engine/text/BitmapChar.h"

#include "engine/display/Image.h"
#include "engine/textures/Texture.h"

namespace engine::text {

BitmapChar::BitmapChar(int32_t id, runtime::Ref<textures::Texture> texture, double xOffset, double yOffset,
    double xAdvance)
    : mTexture(std::move(texture)), mCharID(id), mXOffset(xOffset), mYOffset(yOffset), mXAdvance(xAdvance)
{
}

// The map is allocated with the first pair, so glyphs without kerning carry just a null pointer.
// Adding the same charID again replaces its amount.
void BitmapChar::addKerning(int32_t charID, double amount)
{
    if (!mKernings)
        mKernings = std::make_unique<std::map<int32_t, double>>();
    (*mKernings)[charID] = amount;
}

double BitmapChar::getKerning(int32_t charID) const
{
    if (!mKernings)
        return 0;
    auto it = mKernings->find(charID);
    // An unlisted pair gives 0, so callers can add the result unconditionally.
    return it == mKernings->end() ? 0 : it->second;
}

runtime::Ref<display::Image> BitmapChar::createImage() const
{
    return runtime::make<display::Image>(mTexture);
}

double BitmapChar::width() const
{
    return mTexture->width();
}

double BitmapChar::height() const
{
    return mTexture->height();
}

}
