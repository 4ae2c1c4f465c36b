#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/utils/PointerSet.h"
#include "runtime/Object.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/Forward.h"

namespace engine::utils {
template <class Number>
class BasicVertexData;
using VertexData = BasicVertexData<double>;
}

namespace engine::textures {

class ConcreteTexture;

// Called when an asynchronous compressed upload has finished: with the texture, or with
// nothing, as the callback declares.
class TextureReadyCallback {
public:
    TextureReadyCallback() = default;
    TextureReadyCallback(std::nullptr_t) {}
    template <class F>
        requires std::is_invocable_v<F&, runtime::Ref<ConcreteTexture>>
    TextureReadyCallback(F f) : mWithTexture(std::move(f)) {}
    template <class F>
        requires(std::is_invocable_v<F&> && !std::is_invocable_v<F&, runtime::Ref<ConcreteTexture>>)
    TextureReadyCallback(F f) : mPlain(std::move(f)) {}

    explicit operator bool() const { return mWithTexture || mPlain; }
    void operator()(const runtime::Ref<ConcreteTexture>& texture) const
    {
        if (mWithTexture)
            mWithTexture(texture);
        else if (mPlain)
            mPlain();
    }

private:
    std::function<void(runtime::Ref<ConcreteTexture>)> mWithTexture;
    std::function<void()> mPlain;
};

// An image the GPU can sample: a native texture (ConcreteTexture) or a window onto another
// texture (SubTexture). Images register with the textures they show; a texture disposes
// itself when its last registered image goes, unless it is kept always.
class Texture : public runtime::Object {
public:
    static constexpr bool REMOVE_TEXTURE_FROM_GPU = true;

    ~Texture() override;

    std::string className() const override { return "engine.textures::Texture"; }

    // --- factories ---
    static runtime::Ref<Texture> fromBitmap(const runtime::Ref<runtime::display::Bitmap>& data,
        bool generateMipMaps = true, bool optimizeForRenderTexture = false, double scale = 1);
    // A ConcreteTexture, or a SubTexture owning one when the image is not power-of-two sized.
    static runtime::Ref<Texture> fromBitmapData(const runtime::Ref<runtime::display::BitmapData>& data,
        bool generateMipMaps = true, bool optimizeForRenderTexture = false, double scale = 1);
    static runtime::Ref<ConcreteTexture> fromCtfData(const runtime::Ref<runtime::utils::ByteArray>& data,
        double scale = 1, bool useMipMaps = true, TextureReadyCallback loadAsync = nullptr);
    // A scale of 0 or below means the engine's content scale factor.
    static runtime::Ref<Texture> fromColor(int32_t width, int32_t height, uint32_t color = 0xFFFFFFFF,
        bool optimizeForRenderTexture = false, double scale = -1);
    static runtime::Ref<Texture> empty(int32_t width = 64, int32_t height = 64, bool premultipliedAlpha = false,
        bool optimizeForRenderTexture = true, double scale = -1);
    static runtime::Ref<Texture> fromTexture(const runtime::Ref<Texture>& texture,
        const runtime::geom::Rectangle* region = nullptr, const runtime::geom::Rectangle* frame = nullptr);

    // Uploads the image and, when asked, its mipmap chain. A native texture smaller than the
    // image (made at half size after a failed request) gets the chain's matching smaller
    // levels instead, down to its own last level.
    static void uploadBitmapData(runtime::gpu::textures::Texture& nativeTexture,
        const runtime::display::BitmapData& data, bool generateMipmaps);
    // Errors of the upload are written to the debug output, not raised.
    static void uploadCtfData(const runtime::Ref<runtime::gpu::textures::Texture>& nativeTexture,
        const runtime::Ref<runtime::utils::ByteArray>& data, uint32_t offset = 0, bool async = false);

    // --- image reference count ---
    bool keepAlways() const { return _keepAlways; }
    void setKeepAlways(bool value) { _keepAlways = value; }
    void addImage(const runtime::Object* image);
    // Disposes the texture when no image is left and it is not kept always.
    void removeImage(const runtime::Object* image);
    int32_t numImages() const { return static_cast<int32_t>(mImages.size()); }
    // Drops an image that was destroyed without being disposed; never disposes.
    void forgetImage(const runtime::Object* image);

    virtual void dispose();
    // Moves the vertices by the frame; sub-textures also map texture coordinates.
    virtual void adjustVertexData(utils::VertexData& vertexData, int32_t vertexID, int32_t count);

    // A copy of the frame, or (0, 0, width, height) when there is none.
    runtime::geom::Rectangle frame() const;
    bool hasFrame() const { return mFrame.has_value(); }
    void setFrame(const runtime::geom::Rectangle* frame);
    bool repeat() const { return mRepeat; }
    void setRepeat(bool value) { mRepeat = value; }

    virtual double width() const { return 0; }
    virtual double height() const { return 0; }
    virtual double nativeWidth() const { return 0; }
    virtual double nativeHeight() const { return 0; }
    virtual double scale() const { return 1.0; }
    // The native texture bound when drawing: a concrete texture's own, a sub-texture's root's.
    const runtime::Ref<runtime::gpu::textures::Texture>& base() const { return *mBaseSlot; }
    virtual ConcreteTexture* root() const { return nullptr; }
    virtual const std::string& format() const;
    virtual bool mipMapping() const { return false; }
    virtual bool premultipliedAlpha() const { return false; }

    // What disposal releases besides the native texture of a concrete texture.
    bool qe_disposeCTFBMD = true;
    runtime::Ref<runtime::gpu::textures::Texture> qe_textureNativeTexture;
    runtime::Ref<runtime::utils::ByteArray> qe_ctfBaData;
    runtime::Ref<runtime::display::BitmapData> qe_bmdData;

protected:
    Texture() = default;

    std::optional<runtime::geom::Rectangle> mFrame;
    // Where the native texture is held: in the concrete texture at the root, which keeps it in
    // the same member for its whole life (a sub-texture holds its parent). Read without a
    // virtual call, as the batching does for every quad.
    const runtime::Ref<runtime::gpu::textures::Texture>* mBaseSlot = &kNoBase;

private:
    static inline const runtime::Ref<runtime::gpu::textures::Texture> kNoBase {};

    // A set: making or dropping one image of many is constant time.
    utils::PointerSet<runtime::Object> mImages;
    bool _keepAlways = false;
    bool mRepeat = false;
};

}
