/*
 * Fills the mip levels of a 2D texture from bitmaps, raw RGBA rows or a compressed container.
 * Bitmaps are cropped to RGBA and go through uploadRgba; containers are parsed, checked against
 * the texture's format and size, and sent level by level as native blocks, coverage pairs or
 * decoded RGBA. Both paths bind the texture first, since the swizzle and image calls act on
 * whatever is bound, and end by recording the level's byte count in TextureBase. An asynchronous
 * upload takes the same container path from a task posted to the main loop.
 */
#include "runtime/gpu/textures/Texture.h"

#include <GLES3/gl3.h>
#include <GLES2/gl2ext.h>

#include <algorithm>

#include "runtime/Errors.h"
#include "runtime/MainLoop.h"
#include "runtime/display/BitmapData.h"
#include "runtime/events/Event.h"
#include "runtime/gpu/CtfContainer.h"
#include "runtime/gpu/GpuContextState.h"
#include "runtime/gpu/GpuDevice.h"
#include "runtime/utils/ByteArray.h"

namespace runtime::gpu::textures {

void Texture::uploadFromBitmapData(const Ref<display::BitmapData>& source, uint32_t miplevel)
{
    if (!source)
        throw TypeError("Parameter source must be non-null.", 2007);
    uploadFromBitmapData(*source, miplevel);
}

void Texture::uploadFromBitmapData(const display::BitmapData& source, uint32_t miplevel)
{
    requireLive();
    if (mFormat != "bgra")
        throw ArgumentError("Bitmaps upload only to bgra textures.", 3680);
    // Keeps the shifts below defined and the level inside mLevelBytes, which has 32 entries. A
    // 4096-wide chain ends here, as 4096 >> 12 is 1.
    if (miplevel > 12)
        throw RangeError("Mip level out of range.", 3679);
    // A side stops shrinking at 1: level 7 of a 256x64 texture is 2x1, because 64 >> 7 is 0 and is
    // raised to 1.
    int w = std::max(1, mWidth >> miplevel), h = std::max(1, mHeight >> miplevel);
    // The mip chain reuses the first level's canvas: only its top-left region is this level.
    if (source.width() < w || source.height() < h)
        throw ArgumentError("The bitmap is smaller than mip level " + std::to_string(miplevel) + ".", 3678);
    std::vector<uint8_t> rgba = source.toRgba(w, h);
    uploadRgba(rgba.data(), static_cast<int>(miplevel));
}

void Texture::uploadRgba(const uint8_t* rgba, int level)
{
    requireLive();
    int w = std::max(1, mWidth >> level), h = std::max(1, mHeight >> level);
    bindForUpload();
    // An earlier coverage upload may have left a swizzle that shows red in all three colours and
    // green as alpha, which would distort RGBA texels.
    sampleAsCoverage(false);
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    markLevelUploaded(level, size_t(w) * h * 4);
}

void Texture::uploadCompressedTextureFromByteArray(const Ref<utils::ByteArray>& data, uint32_t byteArrayOffset, bool async)
{
    if (!data)
        throw TypeError("Parameter data must be non-null.", 2007);
    uploadCompressedTextureFromBytes(data->bytes(), byteArrayOffset, async);
}

void Texture::uploadCompressedTextureFromBytes(const std::vector<uint8_t>& data, uint32_t offset, bool async)
{
    requireLive();
    // An offset equal to the size passes and hands the parser zero bytes; a larger one would make
    // the subtraction below wrap.
    if (offset > data.size())
        throw RangeError("Offset beyond the data.", 3678);
    if (!async) {
        uploadContainer(data.data() + offset, data.size() - offset);
        return;
    }
    // Checked now so that malformed data fails at the call, as the synchronous upload does.
    CtfContainer::parse(data.data() + offset, data.size() - offset);
    // The task owns a copy because the caller's vector may change or be gone when it runs, and
    // holds the texture weakly so that a pending upload does not keep it alive. A texture
    // destroyed or disposed meanwhile gets neither the upload nor the event.
    std::vector<uint8_t> copy(data.begin() + offset, data.end());
    WeakRef<Object> weak = weak_from_this();
    MainLoop::instance().post([weak, copy = std::move(copy)] {
        auto self = std::static_pointer_cast<Texture>(weak.lock());
        if (!self || self->isDisposed())
            return;
        self->uploadContainer(copy.data(), copy.size());
        events::Event ready(TEXTURE_READY);
        self->dispatchEvent(ready);
    });
}

void Texture::uploadContainer(const uint8_t* data, size_t size)
{
    CtfContainer c = CtfContainer::parse(data, size);
    // Format and size are compared before the texture is bound, so a mismatched container leaves
    // the levels already uploaded as they were.
    if (c.format != mFormat)
        throw ArgumentError("Texture format " + mFormat + " does not match the data's " + c.format + ".", 3678);
    if (c.width != mWidth || c.height != mHeight)
        throw ArgumentError("Texture size does not match the data.", 3678);
    requireLive();
    bindForUpload();
    bool native = mFormat != "bgra" && mState->device->uploadsBlocks();
    for (size_t i = 0; i < c.levels.size(); ++i) {
        const auto& level = c.levels[i];
        int index = static_cast<int>(i);
        if (native) {
            GLenum internal = mFormat == "compressed" ? GL_COMPRESSED_RGBA_S3TC_DXT1_EXT : GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
            // An empty result means level.data can be sent as it stands; otherwise the rebuilt
            // bytes are sent, and the vector must live until the GL call has read them.
            std::vector<uint8_t> whole = CtfContainer::fullPayload(mFormat, level);
            glCompressedTexImage2D(GL_TEXTURE_2D, index, internal, level.width, level.height, 0,
                static_cast<GLsizei>(whole.empty() ? level.size : whole.size()), whole.empty() ? level.data : whole.data());
        } else if (level.coverage) {
            // Two bytes a texel, sampled as white (or black where clear) with the alpha: the
            // same texels as the whole pixels, half the memory.
            std::vector<uint8_t> whole = CtfContainer::fullPayload(mFormat, level);
            const uint8_t* alpha = whole.empty() ? level.data : whole.data();
            std::vector<uint8_t> pairs(size_t(level.width) * level.height * 2);
            // Alpha 128 gives the pair 255, 128, sampled as 255, 255, 255, 128; alpha 0 gives 0,
            // 0, sampled as four zeros.
            for (size_t t = 0; t < pairs.size() / 2; ++t) {
                pairs[t * 2] = alpha[t] ? 255 : 0;
                pairs[t * 2 + 1] = alpha[t];
            }
            sampleAsCoverage(true);
            glTexImage2D(GL_TEXTURE_2D, index, GL_RG8, level.width, level.height, 0, GL_RG, GL_UNSIGNED_BYTE, pairs.data());
        } else {
            sampleAsCoverage(false);
            std::vector<uint8_t> rgba = CtfContainer::levelToRgba(mFormat, level);
            glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        }
        size_t whole = CtfContainer::payloadSize(mFormat, level.width, level.height);
        size_t texels = size_t(level.width) * level.height;
        // The count follows the form that was sent: a 64x64 level adds 8192 bytes as coverage
        // pairs and 16384 as RGBA.
        markLevelUploaded(index, native ? whole : level.coverage ? texels * 2 : texels * 4);
    }
}

void Texture::sampleAsCoverage(bool coverage)
{
    // mCoverage mirrors the swizzle stored in the GL texture, which starts as the identity, so GL
    // is called only on a change.
    if (coverage == mCoverage)
        return;
    static constexpr GLint asCoverage[4] = { GL_RED, GL_RED, GL_RED, GL_GREEN };
    static constexpr GLint asStored[4] = { GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA };
    const GLint* swizzle = coverage ? asCoverage : asStored;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
    mCoverage = coverage;
}

}
