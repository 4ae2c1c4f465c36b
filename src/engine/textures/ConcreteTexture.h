#pragma once

#include <variant>

#include "engine/textures/CtfData.h"
#include "engine/textures/Texture.h"
#include "runtime/Subscription.h"
#include "engine/Forward.h"
#include "runtime/Forward.h"

namespace engine::textures {

// Owns one native texture. With the engine's handleLostContext on it keeps the data it was
// made from and rebuilds the native texture when the engine reports a new context.
class ConcreteTexture : public Texture {
public:
    using RestoreData = std::variant<std::monostate, runtime::Ref<runtime::display::BitmapData>, runtime::Ref<CtfData>>;

    // A scale of 0 or below becomes 1.
    ConcreteTexture(runtime::Ref<runtime::gpu::textures::Texture> base, std::string format, int32_t width,
        int32_t height, bool mipMapping, bool premultipliedAlpha, bool optimizedForRenderTexture = false,
        double scale = 1);
    ~ConcreteTexture() override;

    std::string className() const override { return "engine.textures::ConcreteTexture"; }

    void dispose() override;

    double width() const override { return mWidth / mScale; }
    double height() const override { return mHeight / mScale; }
    double nativeWidth() const override { return mWidth; }
    double nativeHeight() const override { return mHeight; }
    double scale() const override { return mScale; }
    ConcreteTexture* root() const override { return const_cast<ConcreteTexture*>(this); }
    const std::string& format() const override { return mFormat; }
    bool mipMapping() const override { return mMipMapping; }
    bool premultipliedAlpha() const override { return mPremultipliedAlpha; }
    bool optimizedForRenderTexture() const { return mOptimizedForRenderTexture; }

    void restoreOnLostContext(RestoreData data);
    // Lets the texture file's bytes it was made from go (a native texture keeps its own
    // copy): after a lost context they are read again through `reload`.
    void releaseSourceBytes(CtfData::Reload reload);

private:
    void onContextCreated();

    runtime::Ref<runtime::gpu::textures::Texture> mBase;
    std::string mFormat;
    int32_t mWidth;
    int32_t mHeight;
    bool mMipMapping;
    bool mPremultipliedAlpha;
    bool mOptimizedForRenderTexture;
    RestoreData mData;
    double mScale;
    // Our listener for the engine's "gpuContextCreate", while there is data to restore from.
    runtime::Subscription mRestoreOnContext;
};

}
