/*
 * Draws a texture on a quad by mapping the quad's plain vertices into the texture's root when the
 * batch form is refreshed. The geometry and texture setters change the unmapped data and mark that
 * form stale; updateBatchVertices, called by the base class, then takes the mapped copy from
 * adjustedVertexData. Registration runs alongside: the constructor, setTexture, dispose and the
 * destructor together keep the entries with the first texture and the shown one in step.
 */
#include "engine/display/Image.h"

#include <algorithm>

#include "engine/core/RenderSupport.h"
#include "runtime/gpu/textures/Texture.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureSmoothing.h"
#include "runtime/Errors.h"

namespace engine::display {

namespace {

const runtime::Ref<textures::Texture>& requireTexture(const runtime::Ref<textures::Texture>& texture)
{
    if (!texture)
        throw runtime::ArgumentError("Texture cannot be null");
    return texture;
}

utils::InternedName bilinear()
{
    static const utils::InternedName name(textures::TextureSmoothing::BILINEAR);
    return name;
}

// The size an image takes from its texture: the frame's when it has one.
Rectangle frameOf(const runtime::Ref<textures::Texture>& texture)
{
    return requireTexture(texture)->frame();
}

}

// The base initialisers read the texture before the body moves it away, and a null one throws
// there, before anything is registered. The texture coordinates are written without
// onVertexDataChanged because the Quad constructor has already left the batch form stale.
Image::Image(runtime::Ref<textures::Texture> texture)
    : Quad(frameOf(texture).width, frameOf(texture).height, 0xFFFFFF, requireTexture(texture)->premultipliedAlpha())
{
    holdTexture(std::move(texture));
    setSmoothingName(bilinear());
    mVertexData.setTexCoords(0, 0, 0);
    mVertexData.setTexCoords(1, 1, 0);
    mVertexData.setTexCoords(2, 0, 1);
    mVertexData.setTexCoords(3, 1, 1);
    heldTexture()->addImage(this);
    mFirstTexture = heldTexture();
}

Image::~Image()
{
    if (auto first = mFirstTexture.lock())
        first->forgetImage(this);
    if (heldTexture())
        heldTexture()->forgetImage(this);
}

runtime::Ref<Image> Image::fromBitmap(const runtime::Ref<runtime::display::Bitmap>& bitmap, bool generateMipMaps,
    double scale)
{
    return runtime::make<Image>(textures::Texture::fromBitmap(bitmap, generateMipMaps, false, scale));
}

void Image::dispose()
{
    if (!mDisposed) {
        mDisposed = true;
        // Held for the call: the texture may dispose itself when its count reaches zero.
        runtime::Ref<textures::Texture> current = heldTexture();
        current->removeImage(this);
    }
    Quad::dispose();
}

const utils::VertexData& Image::adjustedVertexData() const
{
    static utils::VertexData adjusted(4);
    // The adjustment works on a copy: mVertexData keeps the unmapped coordinates, so a later
    // texture can be mapped from them afresh.
    mVertexData.copyTo(adjusted);
    heldTexture()->adjustVertexData(adjusted, 0, 4);
    return adjusted;
}

void Image::copyVertexDataTo(utils::VertexData& targetData, int32_t targetVertexID)
{
    adjustedVertexData().copyTo(targetData, targetVertexID, 0, 4);
}

void Image::updateBatchVertices(BatchVertices& target)
{
    const auto& adjusted = adjustedVertexData().rawData();
    std::copy_n(adjusted.begin(), target.size(), target.begin());
}

void Image::readjustSize()
{
    const Rectangle frame = heldTexture()->frame();
    mVertexData.setPosition(0, 0, 0);
    mVertexData.setPosition(1, frame.width, 0);
    mVertexData.setPosition(2, 0, frame.height);
    mVertexData.setPosition(3, frame.width, frame.height);
    onVertexDataChanged();
}

void Image::setTexCoords(int32_t vertexID, const Point& coords)
{
    mVertexData.setTexCoords(vertexID, coords.x, coords.y);
    onVertexDataChanged();
}

Point Image::getTexCoords(int32_t vertexID) const
{
    Point result;
    mVertexData.getTexCoords(vertexID, result);
    return result;
}

void Image::setTexture(const runtime::Ref<textures::Texture>& value)
{
    requireTexture(value);
    if (value == heldTexture())
        return;
    // An image made on A and switched to B adds itself to B; switched on to C it leaves B and
    // joins C; back on A it leaves C and adds nothing, since A still lists it. Leaving must come
    // before holdTexture, which replaces the reference to the old texture.
    const runtime::Ref<textures::Texture> first = mFirstTexture.lock();
    if (heldTexture() != first)
        heldTexture()->forgetImage(this);
    holdTexture(value);
    if (value != first && !mDisposed)
        value->addImage(this);
    mVertexData.setPremultipliedAlpha(value->premultipliedAlpha(), true);
    onVertexDataChanged();
}

void Image::setSmoothing(std::string_view value)
{
    if (!textures::TextureSmoothing::isValid(value))
        throw runtime::ArgumentError("Invalid smoothing mode: " + std::string(value));
    const utils::InternedName name(value);
    // Smoothing does not touch the vertices, so the batch form stays valid and the stage is marked
    // here directly.
    if (name != smoothingName() && parent())
        markStageChanged();
    setSmoothingName(name);
}

}
