/*
 * Turns bitmaps, CTF bytes and plain colours into GPU textures and holds behaviour shared by the
 * texture classes. Bitmaps and colours meet in fromBitmapData, which pads the image to
 * power-of-two sides, uploads it and, if it had to pad, returns a SubTexture that owns the
 * ConcreteTexture and shows only the used part. Creating a native texture needs a current GPU
 * context, while fromTexture only wraps an existing texture. The upload helpers also serve
 * ConcreteTexture when it rebuilds itself after a lost context.
 */
#include "engine/textures/Texture.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/display/DisplayObject.h"
#include "engine/errors/MissingContextError.h"
#include "engine/textures/ConcreteTexture.h"
#include "engine/textures/CtfData.h"
#include "engine/textures/SubTexture.h"
#include "engine/utils/VertexData.h"
#include "engine/utils/getNextPowerOfTwo.h"
#include "runtime/Ecma.h"
#include "runtime/Errors.h"
#include "runtime/Listener.h"
#include "runtime/Log.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Point.h"
#include "runtime/gpu/GpuContext.h"
#include "runtime/gpu/textures/Texture.h"
#include "runtime/utils/ByteArray.h"

namespace engine::textures {

using runtime::Ref;
using runtime::display::BitmapData;
using NativeTexture = runtime::gpu::textures::Texture;

namespace {

const runtime::Ref<runtime::gpu::GpuContext>& requireContext()
{
    const auto& context = core::Engine::currentContext();
    if (!context)
        throw errors::MissingContextError();
    return context;
}

double contentScaleIfUnset(double scale)
{
    return scale <= 0 ? core::Engine::currentContentScaleFactor() : scale;
}

// Counts how often the longer side can be halved before it reaches one pixel: 256 x 64 gives 8, 1
// x 1 gives 0.
int32_t lastMipLevel(int32_t width, int32_t height)
{
    int32_t level = 0;
    for (int32_t size = std::max(width, height); size > 1; size >>= 1)
        ++level;
    return level;
}

}

Texture::~Texture() = default;

Ref<Texture> Texture::fromBitmap(const Ref<runtime::display::Bitmap>& data, bool generateMipMaps,
    bool optimizeForRenderTexture, double scale)
{
    return fromBitmapData(data->bitmapData(), generateMipMaps, optimizeForRenderTexture, scale);
}

// Sizes here are pixels, and scale is pixels per point. A 300 x 200 image at scale 2 goes into a
// 512 x 256 texture, and the result is a SubTexture of 150 x 100 points.
Ref<Texture> Texture::fromBitmapData(const Ref<BitmapData>& data, bool generateMipMaps, bool optimizeForRenderTexture,
    double scale)
{
    const int32_t origWidth = data->width();
    const int32_t origHeight = data->height();
    const int32_t legalWidth = utils::getNextPowerOfTwo(origWidth);
    const int32_t legalHeight = utils::getNextPowerOfTwo(origHeight);
    const auto& context = requireContext();

    Ref<NativeTexture> nativeTexture;
    try {
        nativeTexture = context->createTexture(legalWidth, legalHeight, "bgra", optimizeForRenderTexture, 0);
    } catch (const runtime::Error&) {
        // The second try asks for half of each side. The ConcreteTexture below is still given the
        // full legal size, so sizes and regions do not change; uploadBitmapData notices the
        // smaller native texture by itself. An error from this second call reaches the caller.
        nativeTexture = context->createTexture(static_cast<int>(legalWidth * 0.5), static_cast<int>(legalHeight * 0.5),
            "bgra", optimizeForRenderTexture, 0);
    }

    Ref<BitmapData> potData = data;
    if (legalWidth > origWidth || legalHeight > origHeight) {
        // The image sits in the top left corner of a transparent bitmap, which is why the region
        // below can start at 0, 0.
        potData = runtime::make<BitmapData>(legalWidth, legalHeight, true, 0);
        potData->copyPixels(*data, data->rect(), runtime::geom::Point(0, 0));
    }

    uploadBitmapData(*nativeTexture, *potData, generateMipMaps);

    auto concrete = runtime::make<ConcreteTexture>(nativeTexture, "bgra", legalWidth, legalHeight, generateMipMaps, true,
        optimizeForRenderTexture, scale);
    // The padded bitmap has to stay alive if the texture may be rebuilt from it. Otherwise it is a
    // temporary and goes after the upload; the caller's own bitmap is not disposed here.
    if (core::Engine::handleLostContext())
        concrete->restoreOnLostContext(potData);
    else if (potData != data)
        potData->dispose();

    if (origWidth == legalWidth && origHeight == legalHeight)
        return concrete;

    runtime::geom::Rectangle region(0, 0, origWidth / scale, origHeight / scale);
    // Ownership passes to the window, so disposing it also disposes the ConcreteTexture, which the
    // caller does not receive directly.
    auto sub = runtime::make<SubTexture>(concrete, &region, true);
    sub->qe_textureNativeTexture = nativeTexture;
    sub->qe_bmdData = potData;
    return sub;
}

void Texture::uploadBitmapData(NativeTexture& nativeTexture, const BitmapData& data, bool generateMipmaps)
{
    // A native texture made at half size after a failed request is smaller than the image:
    // the chain level that matches it becomes its level 0.
    const int32_t width = data.width();
    const int32_t height = data.height();
    int32_t skip = 0;
    // A 512 x 512 image on a 256 x 256 texture gives skip 1: the image's level 1 is uploaded as
    // level 0, its level 2 as level 1, and so on.
    while ((width >> skip) > nativeTexture.width() || (height >> skip) > nativeTexture.height())
        ++skip;
    const int32_t last = lastMipLevel(nativeTexture.width(), nativeTexture.height());

    if (skip == 0)
        nativeTexture.uploadFromBitmapData(data, 0);
    if ((!generateMipmaps && skip == 0) || width < 2 || height < 2)
        return;

    int32_t w = width >> 1;
    int32_t h = height >> 1;
    int32_t level = 1;
    // One canvas serves all levels. It has the size of level 1, the largest drawn, and smaller
    // levels use its top left corner.
    auto canvas = runtime::make<BitmapData>(std::max(w, 1), std::max(h, 1), true, 0);
    runtime::geom::Matrix transform;
    runtime::geom::Rectangle bounds;
    // Runs until both sides have shifted to zero, so an 8 x 2 image gets levels of 4 x 1, 2 x 1
    // and 1 x 1.
    while (w > 0 || h > 0) {
        const int32_t target = level - skip;
        // Without mipmaps the loop is still needed for a half-size texture, but ends once level 0
        // has been filled.
        if (target > last || (!generateMipmaps && target > 0))
            break;
        if (target >= 0) {
            // Once one side has reached a single pixel it stays one pixel wide, rather than
            // being drawn into nothing and leaving the previous level's pixels in place.
            const int32_t levelWidth = std::max(w, 1);
            const int32_t levelHeight = std::max(h, 1);
            // Each level is scaled from the full image, not from the level before it, so rounding
            // does not build up.
            transform.setTo(static_cast<double>(levelWidth) / width, 0, 0, static_cast<double>(levelHeight) / height, 0, 0);
            bounds.setTo(0, 0, levelWidth, levelHeight);
            // Drawing blends over what is there, so without clearing, the previous level would
            // show through transparent pixels.
            canvas->fillRect(bounds, 0);
            canvas->draw(data, &transform, nullptr, {}, &bounds, true);
            nativeTexture.uploadFromBitmapData(*canvas, static_cast<uint32_t>(target));
        }
        w >>= 1;
        h >>= 1;
        ++level;
    }
    canvas->dispose();
}

Ref<ConcreteTexture> Texture::fromCtfData(const Ref<runtime::utils::ByteArray>& data, double scale, bool useMipMaps,
    TextureReadyCallback loadAsync)
{
    const auto& context = requireContext();
    const bool async = static_cast<bool>(loadAsync);
    // The header is checked before any native texture is created, so bad data throws without
    // leaving one behind.
    auto ctf = runtime::make<CtfData>(data);
    auto nativeTexture = context->createSheetTexture(ctf->width(), ctf->height(), ctf->format());
    uploadCtfData(nativeTexture, data, 0, async);

    // Mipmapping needs both the caller's wish and a file with more than one level.
    auto concrete = runtime::make<ConcreteTexture>(nativeTexture, ctf->format(), ctf->width(), ctf->height(),
        useMipMaps && ctf->numTextures() > 1, false, false, scale);
    if (core::Engine::handleLostContext())
        concrete->restoreOnLostContext(ctf);

    if (async) {
        // One shot: the listener removes itself before it calls back, so the callback may
        // dispose the texture.
        auto self = std::make_shared<runtime::Listener>();
        NativeTexture* native = nativeTexture.get();
        *self = runtime::Listener::fn([self, native, concrete, loadAsync]() {
            // The copy is needed for the removal, since *self is emptied next. Emptying it breaks
            // the cycle in which the listener holds the pointer that holds the listener.
            runtime::Listener registered = *self;
            *self = {};
            native->removeEventListener(NativeTexture::TEXTURE_READY, registered);
            // An image may show the texture already: its pixels arrived only now.
            display::DisplayObject::markStageChanged();
            loadAsync(concrete);
        });
        nativeTexture->addEventListener(NativeTexture::TEXTURE_READY, *self);
    }

    concrete->qe_ctfBaData = data;
    concrete->qe_textureNativeTexture = nativeTexture;
    return concrete;
}

// Standard exceptions are traced and go no further, so callers carry on with a texture that may
// have no pixels. A missing native texture is thrown inside the try to end in the same log.
void Texture::uploadCtfData(const Ref<NativeTexture>& nativeTexture, const Ref<runtime::utils::ByteArray>& data,
    uint32_t offset, bool async)
{
    try {
        if (!nativeTexture)
            throw runtime::Error("Cannot access a property or method of a null object reference.", 1009);
        nativeTexture->uploadCompressedTextureFromByteArray(data, offset, async);
    } catch (const std::exception& e) {
        runtime::trace(std::string("data==null? ") + (data ? "false" : "true"));
        runtime::trace(std::string("nativeTexture==null? ") + (nativeTexture ? "false" : "true"));
        runtime::trace("offset= " + std::to_string(offset));
        runtime::trace(std::string("Error: ") + e.what());
    }
}

Ref<Texture> Texture::fromColor(int32_t width, int32_t height, uint32_t color, bool optimizeForRenderTexture,
    double scale)
{
    scale = contentScaleIfUnset(scale);
    // The size is given in points: 10 x 10 at scale 2 makes a 20 x 20 pixel image, its fraction
    // cut off if there is one.
    auto image = runtime::make<BitmapData>(runtime::ecma::toInt32(width * scale), runtime::ecma::toInt32(height * scale),
        true, color);
    auto texture = fromBitmapData(image, false, optimizeForRenderTexture, scale);
    // With context restoring on, an image that needed no padding is itself the restore data and
    // must stay usable.
    if (!core::Engine::handleLostContext())
        image->dispose();
    return texture;
}

Ref<Texture> Texture::empty(int32_t width, int32_t height, bool premultipliedAlpha, bool optimizeForRenderTexture,
    double scale)
{
    scale = contentScaleIfUnset(scale);
    const int32_t origWidth = runtime::ecma::toInt32(width * scale);
    const int32_t origHeight = runtime::ecma::toInt32(height * scale);
    const int32_t legalWidth = utils::getNextPowerOfTwo(origWidth);
    const int32_t legalHeight = utils::getNextPowerOfTwo(origHeight);
    const auto& context = requireContext();
    auto nativeTexture = context->createTexture(legalWidth, legalHeight, "bgra", optimizeForRenderTexture, 0);
    auto concrete = runtime::make<ConcreteTexture>(nativeTexture, "bgra", legalWidth, legalHeight, false,
        premultipliedAlpha, optimizeForRenderTexture, scale);
    if (origWidth == legalWidth && origHeight == legalHeight)
        return concrete;
    // The region is in points, as passed in: 100 x 50 at scale 2 takes 200 x 100 pixels of a 256 x
    // 128 texture.
    runtime::geom::Rectangle region(0, 0, width, height);
    return runtime::make<SubTexture>(concrete, &region, true);
}

Ref<Texture> Texture::fromTexture(const Ref<Texture>& texture, const runtime::geom::Rectangle* region,
    const runtime::geom::Rectangle* frame)
{
    // The parent is not owned, so several regions can share one sheet and disposing one leaves the
    // sheet alone.
    auto sub = runtime::make<SubTexture>(texture, region, false);
    sub->setFrame(frame);
    return sub;
}

void Texture::addImage(const runtime::Object* image)
{
    mImages.insert(image);
}

// Disposes the texture once no image is left, unless _keepAlways is set. This also happens when
// the image was never added and the set is empty. Use forgetImage to drop an image without that
// effect.
void Texture::removeImage(const runtime::Object* image)
{
    forgetImage(image);
    if (!_keepAlways && mImages.empty())
        dispose();
}

void Texture::forgetImage(const runtime::Object* image)
{
    mImages.erase(image);
}

// Each reference is reset after use, so a second call finds nothing to do. Source data is emptied
// only with qe_disposeCTFBMD set; otherwise just the reference goes, as others may still hold the
// data.
void Texture::dispose()
{
    if (qe_textureNativeTexture) {
        qe_textureNativeTexture->dispose();
        qe_textureNativeTexture.reset();
    }
    if (qe_bmdData) {
        // The bitmap may be disposed already, as fromBitmapData does with a padded copy when it is
        // not kept for restoring.
        if (qe_disposeCTFBMD && !qe_bmdData->isDisposed())
            qe_bmdData->dispose();
        qe_bmdData.reset();
    }
    if (qe_ctfBaData) {
        if (qe_disposeCTFBMD)
            qe_ctfBaData->clear();
        qe_ctfBaData.reset();
    }
}

void Texture::adjustVertexData(utils::VertexData& vertexData, int32_t vertexID, int32_t count)
{
    if (!mFrame)
        return;
    if (count != 4)
        throw runtime::ArgumentError("Textures with a frame can only be used on quads");
    const runtime::geom::Rectangle& f = *mFrame;
    // Shrinks a quad of frame size to the real pixels. For an 80 x 60 texture with frame (-10, -5,
    // 100, 70) both deltas are positive, 10 and 5: the left edge moves to 10, the right to 90, the
    // top to 5 and the bottom to 65.
    const double deltaRight = f.width + f.x - width();
    const double deltaBottom = f.height + f.y - height();
    vertexData.translateVertex(vertexID, -f.x, -f.y);
    vertexData.translateVertex(vertexID + 1, -deltaRight, -f.y);
    vertexData.translateVertex(vertexID + 2, -f.x, -deltaBottom);
    vertexData.translateVertex(vertexID + 3, -deltaRight, -deltaBottom);
}

runtime::geom::Rectangle Texture::frame() const
{
    return mFrame ? *mFrame : runtime::geom::Rectangle(0, 0, width(), height());
}

void Texture::setFrame(const runtime::geom::Rectangle* frame)
{
    if (frame)
        mFrame = *frame;
    else
        mFrame.reset();
}

const std::string& Texture::format() const
{
    // Static because the function returns a reference, which must outlive the call.
    static const std::string bgra = "bgra";
    return bgra;
}

}
