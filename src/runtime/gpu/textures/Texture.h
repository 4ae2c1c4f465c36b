#pragma once

#include <cstdint>
#include <vector>

#include "runtime/gpu/textures/TextureBase.h"
#include "runtime/Forward.h"

namespace runtime::gpu::textures {

// A 2D texture with optional mip levels: of power-of-two size, or of any size up to 4096
// when made for a texture file's sheet (GpuContext::createSheetTexture).
class Texture : public TextureBase {
public:
    static constexpr const char* TEXTURE_READY = "textureReady";

    using TextureBase::TextureBase;

    std::string className() const override { return "runtime.gpu.textures::Texture"; }

    // Uploads mip level `miplevel` (width >> level by height >> level). A larger bitmap
    // contributes only its top-left region of that size; bitmaps are uploaded premultiplied.
    void uploadFromBitmapData(const display::BitmapData& source, uint32_t miplevel = 0);
    void uploadFromBitmapData(const Ref<display::BitmapData>& source, uint32_t miplevel = 0);

    // Uploads a compressed texture container (docs/formats.md) starting at byteArrayOffset.
    // With async the upload finishes on a later loop iteration and "textureReady" follows.
    void uploadCompressedTextureFromByteArray(const Ref<utils::ByteArray>& data, uint32_t byteArrayOffset, bool async = false);
    void uploadCompressedTextureFromBytes(const std::vector<uint8_t>& data, uint32_t offset, bool async = false);

    // Internal: raw top-down RGBA rows (premultiplied or not, as the caller decides).
    void uploadRgba(const uint8_t* rgba, int level);

private:
    void uploadContainer(const uint8_t* data, size_t size);
    // Sets the bound texture's swizzle for a coverage upload (docs/formats.md) or back.
    void sampleAsCoverage(bool coverage);
    bool mCoverage = false;
};

}
