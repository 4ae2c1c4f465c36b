#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace runtime::gpu {

// S3TC block compression: DXT1 (8 bytes per 4x4 block; texels under half alpha encode as
// its transparent black, the rest opaque) and DXT5 (16 bytes, with interpolated alpha).
// Pixels are RGBA bytes, rows from the top, straight alpha.
class S3tc {
public:
    static size_t dxt1Size(int width, int height) { return blocks(width) * blocks(height) * 8; }
    static size_t dxt5Size(int width, int height) { return blocks(width) * blocks(height) * 16; }

    static std::vector<uint8_t> decodeDxt1(const uint8_t* data, int width, int height);
    static std::vector<uint8_t> decodeDxt5(const uint8_t* data, int width, int height);
    // `closer` then moves each block's endpoints a 565 step or two while its texels, judged by
    // their largest channel's change, come closer: slower, and other blocks than the default.
    static std::vector<uint8_t> encodeDxt1(const uint8_t* rgba, int width, int height, bool closer = false);
    static std::vector<uint8_t> encodeDxt5(const uint8_t* rgba, int width, int height, bool closer = false);

private:
    static size_t blocks(int n) { return static_cast<size_t>((n + 3) / 4); }
};

}
