/*
 * Owns the GL names behind a texture: the texture, made at construction, and a framebuffer, made
 * when first asked for. Both are listed in the shared context state until dispose deletes them.
 * Uploads bind through bindForUpload and then report to markLevelUploaded, which keeps the mask of
 * filled levels and the byte total over all textures.
 */
#include "runtime/gpu/textures/TextureBase.h"

#include <GLES3/gl3.h>

#include <atomic>

#include "runtime/Errors.h"
#include "runtime/gpu/GpuContextState.h"
#include "runtime/gpu/GpuDevice.h"

namespace runtime::gpu::textures {

namespace {

std::atomic<size_t> heldBytes { 0 };

}

size_t TextureBase::liveBytes() { return heldBytes.load(); }

TextureBase::TextureBase(std::shared_ptr<GpuContextState> state, int width, int height, std::string format, bool renderTarget)
    : mState(std::move(state)), mWidth(width), mHeight(height), mFormat(std::move(format)), mRenderTarget(renderTarget)
{
    // Without a usable context mTexture stays 0, so the object counts as disposed from the start
    // and requireLive throws.
    if (!mState->use())
        return;
    glGenTextures(1, &mTexture);
    mState->textures.insert(mTexture);
    bindForUpload();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
}

// Named with its class because any derived part is already destroyed here.
TextureBase::~TextureBase() { TextureBase::dispose(); }

void TextureBase::dispose()
{
    if (mState->use()) {
        if (mFramebuffer) {
            glDeleteFramebuffers(1, &mFramebuffer);
            mState->framebuffers.erase(mFramebuffer);
        }
        if (mDepthStencil) {
            glDeleteRenderbuffers(1, &mDepthStencil);
            mState->renderbuffers.erase(mDepthStencil);
        }
        if (mTexture) {
            glDeleteTextures(1, &mTexture);
            mState->textures.erase(mTexture);
            mState->device->bound.textureDeleted(mTexture);
        }
    }
    // Zeroed even when the context was unusable, so a second call deletes no name and subtracts no
    // bytes again.
    mFramebuffer = mDepthStencil = mTexture = 0;
    for (size_t& bytes : mLevelBytes) {
        heldBytes -= bytes;
        bytes = 0;
    }
}

void TextureBase::requireLive() const
{
    if (!mTexture || !mState->use())
        throw Error("The object was disposed by an earlier call of dispose() on it.", 3694);
}

uint32_t TextureBase::glFramebuffer()
{
    requireLive();
    if (!mFramebuffer) {
        if (!(mUploadedLevels & 1)) {
            // Render targets need storage for level 0 before they can be attached.
            bindForUpload();
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, mWidth, mHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            markLevelUploaded(0, size_t(mWidth) * mHeight * 4);
        }
        glGenFramebuffers(1, &mFramebuffer);
        mState->framebuffers.insert(mFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mTexture, 0);
    }
    return mFramebuffer;
}

void TextureBase::bindForUpload()
{
    mState->device->bound.chooseUnit(0);
    glBindTexture(GL_TEXTURE_2D, mTexture);
    mState->device->bound.textures[0] = mTexture;
}

void TextureBase::markLevelUploaded(int level, size_t bytes)
{
    mUploadedLevels |= 1u << level;
    // Replacing a 16384-byte level with 8192 bytes lowers the total by 8192. The level must be
    // below 32 for both the shift and the array.
    heldBytes -= mLevelBytes[level];
    mLevelBytes[level] = bytes;
    heldBytes += bytes;
}

int TextureBase::completeLevels() const
{
    int n = 0;
    // Returns a count, not an index: levels 0, 1 and 3 give 2, since the gap at 2 ends the run.
    while (n < 32 && (mUploadedLevels & (1u << n)))
        ++n;
    return n;
}

}
