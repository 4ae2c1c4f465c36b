/*
 * Keeps a native texture together with the data needed to make it again. Storing restore data
 * subscribes to the engine's context event, and clearing it unsubscribes. When the event comes,
 * the kind of stored data decides how the native texture is created and filled.
 */
#include "engine/textures/ConcreteTexture.h"

#include "engine/core/Engine.h"
#include "engine/events/Event.h"
#include "engine/textures/CtfData.h"
#include "runtime/Listener.h"
#include "runtime/display/BitmapData.h"
#include "runtime/gpu/GpuContext.h"
#include "runtime/gpu/textures/Texture.h"

namespace engine::textures {

ConcreteTexture::ConcreteTexture(runtime::Ref<runtime::gpu::textures::Texture> base, std::string format, int32_t width,
    int32_t height, bool mipMapping, bool premultipliedAlpha, bool optimizedForRenderTexture, double scale)
    : mBase(std::move(base)), mFormat(std::move(format)), mWidth(width), mHeight(height), mMipMapping(mipMapping),
      mPremultipliedAlpha(premultipliedAlpha), mOptimizedForRenderTexture(optimizedForRenderTexture),
      mScale(scale <= 0 ? 1.0 : scale)
{
    // The address of the member, not a copy, so a native texture assigned to mBase later is found
    // through the same slot.
    mBaseSlot = &mBase;
}

ConcreteTexture::~ConcreteTexture() = default;

void ConcreteTexture::dispose()
{
    if (mBase)
        mBase->dispose();
    // Empty data also drops the subscription, so a disposed texture is not rebuilt at the next
    // context.
    restoreOnLostContext({});
    Texture::dispose();
}

void ConcreteTexture::restoreOnLostContext(RestoreData data)
{
    const bool hasData = !std::holds_alternative<std::monostate>(data);
    const bool hadData = !std::holds_alternative<std::monostate>(mData);
    // Only the step from no data to data subscribes; swapping one source for another keeps the
    // existing listener.
    if (!hadData && hasData) {
        if (core::Engine* engine = core::Engine::current())
            mRestoreOnContext = runtime::Subscription(*engine, events::Event::GPU_CONTEXT_CREATE,
                runtime::listener(this, &ConcreteTexture::onContextCreated));
    } else if (!hasData) {
        mRestoreOnContext.reset();
    }
    mData = std::move(data);
}

void ConcreteTexture::releaseSourceBytes(CtfData::Reload reload)
{
    // Not emptied: whoever handed the array in may still read it.
    qe_ctfBaData = nullptr;
    if (auto* ctf = std::get_if<runtime::Ref<CtfData>>(&mData))
        (*ctf)->releaseBytes(std::move(reload));
}

void ConcreteTexture::onContextCreated()
{
    const auto& context = core::Engine::currentContext();
    if (auto* bitmap = std::get_if<runtime::Ref<runtime::display::BitmapData>>(&mData)) {
        mBase = context->createTexture(mWidth, mHeight, "bgra", mOptimizedForRenderTexture, 0);
        uploadBitmapData(*mBase, **bitmap, mMipMapping);
    } else if (auto* ctf = std::get_if<runtime::Ref<CtfData>>(&mData)) {
        // The sides and format come from the CTF header, which stays readable after the bytes were
        // released; bytes() then reads them again.
        mBase = context->createSheetTexture((*ctf)->width(), (*ctf)->height(), (*ctf)->format());
        uploadCtfData(mBase, (*ctf)->bytes(), 0, false);
    } else {
        mBase.reset();
    }
}

}
