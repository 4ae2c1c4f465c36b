#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/events/EventDispatcher.h"
#include "runtime/Forward.h"

namespace runtime::gpu::textures {

// A GPU texture as bound by GpuContext::setTextureAt and setRenderToTexture.
class TextureBase : public events::EventDispatcher {
public:
    TextureBase(std::shared_ptr<GpuContextState> state, int width, int height, std::string format, bool renderTarget);
    ~TextureBase() override;

    std::string className() const override { return "runtime.gpu.textures::TextureBase"; }

    // Frees the GPU texture; safe to call twice.
    virtual void dispose();

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    const std::string& format() const { return mFormat; }
    bool optimizeForRenderToTexture() const { return mRenderTarget; }

    // Internal: GL names and the highest mip level uploaded in an unbroken run from 0.
    uint32_t glTexture() const { return mTexture; }
    uint32_t glFramebuffer();
    int completeLevels() const;
    bool isDisposed() const { return mTexture == 0; }

    // Bytes the GPU holds for the levels of every live texture, as uploaded: compressed
    // blocks where the device takes them, else their decoded pixels.
    static size_t liveBytes();

protected:
    // `bytes` is what the level now holds; a level uploaded again replaces its count.
    void markLevelUploaded(int level, size_t bytes);
    // Binds the texture to unit 0 and tells the device, whose draws skip binding it again.
    void bindForUpload();
    void requireLive() const;
    std::shared_ptr<GpuContextState> mState;
    uint32_t mTexture = 0;
    uint32_t mFramebuffer = 0;
    uint32_t mDepthStencil = 0;
    int mWidth;
    int mHeight;
    std::string mFormat;
    bool mRenderTarget;
    uint32_t mUploadedLevels = 0;
    size_t mLevelBytes[32] = {};
    // The highest level the context last let sampling reach (set to 0 when made).
    int mAppliedMaxLevel = 0;

    friend class runtime::gpu::GpuContext;
};

}
