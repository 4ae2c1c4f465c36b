#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace runtime::gpu {

// Our compressed texture container (layout in docs/formats.md): a 10- or 12-byte header,
// then per mip level a 32-bit big-endian length and the payload (BGRA pixels, DXT1 or DXT5
// blocks, or a byte of coverage a texel).
// A sparse container (flag SPARSE) leaves out of each level the units (pixels or blocks)
// that are transparent black, listing the stored ones in a mask: an atlas sheet's empty
// part costs the file nothing.
class CtfContainer {
public:
    // Version 1 gives power-of-two sides as exponents; version 2 gives any side up to
    // MAX_SIDE in 16 bits, so a sheet is as large as its regions need.
    static constexpr uint8_t VERSION = 1;
    static constexpr uint8_t VERSION_SIZED = 2;
    static constexpr int MAX_SIDE = 4096;
    static constexpr uint8_t SPARSE = 1;
    // A "bgra" texture that is white wherever it shows (a font sheet) stores a byte a texel,
    // its alpha; a texel of alpha 0 is transparent black, as stored in full.
    static constexpr uint8_t COVERAGE = 2;

    struct Level {
        int width = 0;
        int height = 0;
        // The payload; of a sparse level, only its stored units, in order.
        const uint8_t* data = nullptr;
        size_t size = 0;
        // A sparse level's mask, a bit a unit (least significant first), or null.
        const uint8_t* mask = nullptr;
        // Stored as coverage (COVERAGE): a unit is one byte of alpha.
        bool coverage = false;
    };

    // Checks every header field and level length; malformed data raises ArgumentError.
    static CtfContainer parse(const uint8_t* data, size_t size);

    // Builds a container from straight-alpha RGBA pixels (sides 1 to MAX_SIDE; version 1
    // where both are powers of two, else version 2). format is
    // "bgra", "compressed" (DXT1, alpha kept as clear or solid) or "compressedAlpha" (DXT5).
    // `sparse` leaves the clear units out; `closer` asks the block encoder's closer fit (S3tc);
    // `coverage` stores a one-level "bgra" picture that is white where it shows as its alpha
    // (any other picture is refused).
    static std::vector<uint8_t> encode(const uint8_t* rgba, int width, int height, const std::string& format, bool mipmaps,
        bool sparse = false, bool closer = false, bool coverage = false);

    // The bytes of a whole level of `format`, w x h texels, and of its unit: a pixel of
    // "bgra", a 4x4 block of the others.
    static size_t payloadSize(const std::string& format, int w, int h);
    static size_t unitSize(const std::string& format);

    // The RGBA pixels of one level (straight alpha).
    static std::vector<uint8_t> levelToRgba(const std::string& format, const Level& level);
    // A sparse level's whole payload as stored whole, the units left out transparent black
    // (of a coverage level, a byte a texel); empty for a level stored whole (use `data`).
    static std::vector<uint8_t> fullPayload(const std::string& format, const Level& level);

    std::string format;
    int formatCode = 0;
    int width = 0;
    int height = 0;
    std::vector<Level> levels;
};

}
