/*
 * Maps a window of a parent texture to sizes and texture coordinates. The window is kept relative
 * to the direct parent and also, multiplied through the chain of parents, relative to the root,
 * which is what the vertices need.
 */
#include "engine/textures/SubTexture.h"

#include "engine/utils/VertexData.h"
#include "runtime/geom/Point.h"

namespace engine::textures {

SubTexture::SubTexture(runtime::Ref<Texture> parentTexture, const runtime::geom::Rectangle* region, bool ownsParent)
    : mParent(std::move(parentTexture)), mOwnsParent(ownsParent)
{
    mBaseSlot = &mParent->base();
    runtime::geom::Rectangle clipping(0, 0, 1, 1);
    if (region) {
        const double w = mParent->width();
        const double h = mParent->height();
        clipping.setTo(region->x / w, region->y / h, region->width / w, region->height / h);
    }
    // Must come before the region size is stored, because setClipping resets that size.
    setClipping(clipping);
    if (region)
        mRegionSize.emplace(region->width, region->height);
}

double SubTexture::nativeWidth() const
{
    if (!mRegionSize)
        return mParent->nativeWidth() * mClipping.width;
    // Scales the region from points to pixels: 50 points of a parent 128 points and 256 pixels
    // wide give 100.
    const double w = mParent->width();
    return w ? mRegionSize->first * (mParent->nativeWidth() / w) : 0;
}

double SubTexture::nativeHeight() const
{
    if (!mRegionSize)
        return mParent->nativeHeight() * mClipping.height;
    const double h = mParent->height();
    return h ? mRegionSize->second * (mParent->nativeHeight() / h) : 0;
}

void SubTexture::setClipping(const runtime::geom::Rectangle& value)
{
    mRegionSize.reset();
    mClipping = value;
    mRootClipping = value;
    // Walks up through nested windows. A window at x 0.5, width 0.5, inside a parent with the same
    // values ends at x 0.5 + 0.5 * 0.5 = 0.75, width 0.25.
    for (auto* parent = dynamic_cast<SubTexture*>(mParent.get()); parent;
         parent = dynamic_cast<SubTexture*>(parent->mParent.get())) {
        const runtime::geom::Rectangle& c = parent->mClipping;
        mRootClipping.x = c.x + mRootClipping.x * c.width;
        mRootClipping.y = c.y + mRootClipping.y * c.height;
        mRootClipping.width *= c.width;
        mRootClipping.height *= c.height;
    }
}

void SubTexture::dispose()
{
    if (mOwnsParent)
        mParent->dispose();
    Texture::dispose();
}

void SubTexture::adjustVertexData(utils::VertexData& vertexData, int32_t vertexID, int32_t count)
{
    // The base moves positions for the frame; the loop below changes only texture coordinates.
    Texture::adjustVertexData(vertexData, vertexID, count);
    runtime::geom::Point texCoords;
    for (int32_t i = vertexID; i < vertexID + count; ++i) {
        vertexData.getTexCoords(i, texCoords);
        vertexData.setTexCoords(i, mRootClipping.x + texCoords.x * mRootClipping.width,
            mRootClipping.y + texCoords.y * mRootClipping.height);
    }
}

}
