#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace runtime::gpu {

// Our compressed texture container (layout in docs/formats.md): a 10-byte header, then per
// mip level a 32-bit big-endian length and the payload (BGRA pixels, DXT1 or DXT5 blocks).
class CtfContainer {
public:
    static constexpr uint8_t VERSION = 1;

    struct Level {
        int width = 0;
        int height = 0;
        const uint8_t* data = nullptr;
        size_t size = 0;
    };

    // Checks every header field and level length; malformed data raises ArgumentError.
    static CtfContainer parse(const uint8_t* data, size_t size);

    // Builds a container from straight-alpha RGBA pixels (power-of-two sizes). format is
    // "bgra", "compressed" (DXT1, alpha kept as clear or solid) or "compressedAlpha" (DXT5).
    static std::vector<uint8_t> encode(const uint8_t* rgba, int width, int height, const std::string& format, bool mipmaps);

    // The RGBA pixels of one level (straight alpha).
    static std::vector<uint8_t> levelToRgba(const std::string& format, const Level& level);

    std::string format;
    int formatCode = 0;
    int width = 0;
    int height = 0;
    std::vector<Level> levels;
};

}
