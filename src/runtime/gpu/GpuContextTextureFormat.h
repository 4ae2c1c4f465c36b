/*
 * Holds the texture format names as compile-time strings, to be compared by their text.
 */
#pragma once

namespace runtime::gpu {

// Texture formats of GpuContext::createTexture.
class GpuContextTextureFormat {
public:
    static constexpr const char* BGRA = "bgra";
    static constexpr const char* COMPRESSED = "compressed";
    static constexpr const char* COMPRESSED_ALPHA = "compressedAlpha";
};

}
