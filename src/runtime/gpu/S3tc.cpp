#include "runtime/gpu/S3tc.h"

#include <algorithm>
#include <array>

namespace runtime::gpu {

namespace {

using Rgba = std::array<uint8_t, 4>;

Rgba from565(uint32_t c)
{
    uint8_t r = static_cast<uint8_t>((c >> 11) & 31), g = static_cast<uint8_t>((c >> 5) & 63), b = static_cast<uint8_t>(c & 31);
    return { static_cast<uint8_t>((r << 3) | (r >> 2)), static_cast<uint8_t>((g << 2) | (g >> 4)),
        static_cast<uint8_t>((b << 3) | (b >> 2)), 255 };
}

uint32_t to565(const Rgba& c) { return ((c[0] >> 3) << 11) | ((c[1] >> 2) << 5) | (c[2] >> 3); }

uint8_t mix(int a, int b, int wa, int wb, int total) { return static_cast<uint8_t>((a * wa + b * wb + total / 2) / total); }

// Decodes one colour block into 16 RGBA texels.
void colourBlock(const uint8_t* block, bool allowTransparent, Rgba out[16])
{
    uint32_t c0 = block[0] | (block[1] << 8), c1 = block[2] | (block[3] << 8);
    Rgba palette[4] = { from565(c0), from565(c1) };
    if (c0 > c1 || !allowTransparent) {
        for (int i = 0; i < 3; ++i) {
            palette[2][i] = mix(palette[0][i], palette[1][i], 2, 1, 3);
            palette[3][i] = mix(palette[0][i], palette[1][i], 1, 2, 3);
        }
        palette[2][3] = palette[3][3] = 255;
    } else {
        for (int i = 0; i < 3; ++i)
            palette[2][i] = mix(palette[0][i], palette[1][i], 1, 1, 2);
        palette[2][3] = 255;
        palette[3] = { 0, 0, 0, 0 };
    }
    uint32_t indices = block[4] | (block[5] << 8) | (block[6] << 16) | (static_cast<uint32_t>(block[7]) << 24);
    for (int i = 0; i < 16; ++i)
        out[i] = palette[(indices >> (2 * i)) & 3];
}

void alphaBlock(const uint8_t* block, Rgba texels[16])
{
    int a0 = block[0], a1 = block[1];
    int levels[8] = { a0, a1 };
    if (a0 > a1) {
        for (int i = 1; i < 7; ++i)
            levels[i + 1] = ((7 - i) * a0 + i * a1 + 3) / 7;
    } else {
        for (int i = 1; i < 5; ++i)
            levels[i + 1] = ((5 - i) * a0 + i * a1 + 2) / 5;
        levels[6] = 0;
        levels[7] = 255;
    }
    uint64_t bits = 0;
    for (int i = 0; i < 6; ++i)
        bits |= static_cast<uint64_t>(block[2 + i]) << (8 * i);
    for (int i = 0; i < 16; ++i)
        texels[i][3] = static_cast<uint8_t>(levels[(bits >> (3 * i)) & 7]);
}

template <class BlockFn>
std::vector<uint8_t> decode(const uint8_t* data, int width, int height, size_t blockBytes, BlockFn fn)
{
    std::vector<uint8_t> out(static_cast<size_t>(width) * height * 4);
    int bw = (width + 3) / 4, bh = (height + 3) / 4;
    for (int by = 0; by < bh; ++by) {
        for (int bx = 0; bx < bw; ++bx) {
            Rgba texels[16];
            fn(data + (static_cast<size_t>(by) * bw + bx) * blockBytes, texels);
            for (int i = 0; i < 16; ++i) {
                int x = bx * 4 + i % 4, y = by * 4 + i / 4;
                if (x < width && y < height)
                    std::copy(texels[i].begin(), texels[i].end(), out.begin() + (static_cast<size_t>(y) * width + x) * 4);
            }
        }
    }
    return out;
}

// Gathers a block's texels, repeating edge texels for blocks that overhang the image.
void gather(const uint8_t* rgba, int width, int height, int bx, int by, Rgba texels[16])
{
    for (int i = 0; i < 16; ++i) {
        int x = std::min(bx * 4 + i % 4, width - 1), y = std::min(by * 4 + i / 4, height - 1);
        const uint8_t* p = rgba + (static_cast<size_t>(y) * width + x) * 4;
        texels[i] = { p[0], p[1], p[2], p[3] };
    }
}

int distance(const Rgba& a, const Rgba& b)
{
    int d = 0;
    for (int i = 0; i < 3; ++i)
        d += (a[i] - b[i]) * (a[i] - b[i]);
    return d;
}

// Endpoints from the extremes along the block's widest channel range (a cheap principal axis).
void encodeColour(const Rgba texels[16], uint8_t* block)
{
    Rgba lo = texels[0], hi = texels[0];
    for (int i = 1; i < 16; ++i)
        for (int c = 0; c < 3; ++c) {
            lo[c] = std::min(lo[c], texels[i][c]);
            hi[c] = std::max(hi[c], texels[i][c]);
        }
    uint32_t c0 = to565(hi), c1 = to565(lo);
    uint32_t indices = 0;
    if (c0 != c1) {
        if (c0 < c1)
            std::swap(c0, c1);
        Rgba palette[4] = { from565(c0), from565(c1) };
        for (int i = 0; i < 3; ++i) {
            palette[2][i] = mix(palette[0][i], palette[1][i], 2, 1, 3);
            palette[3][i] = mix(palette[0][i], palette[1][i], 1, 2, 3);
        }
        for (int i = 0; i < 16; ++i) {
            int best = 0;
            for (int p = 1; p < 4; ++p)
                if (distance(texels[i], palette[p]) < distance(texels[i], palette[best]))
                    best = p;
            indices |= static_cast<uint32_t>(best) << (2 * i);
        }
    }
    block[0] = static_cast<uint8_t>(c0);
    block[1] = static_cast<uint8_t>(c0 >> 8);
    block[2] = static_cast<uint8_t>(c1);
    block[3] = static_cast<uint8_t>(c1 >> 8);
    for (int i = 0; i < 4; ++i)
        block[4 + i] = static_cast<uint8_t>(indices >> (8 * i));
}

void encodeAlpha(const Rgba texels[16], uint8_t* block)
{
    int lo = 255, hi = 0;
    for (int i = 0; i < 16; ++i) {
        lo = std::min<int>(lo, texels[i][3]);
        hi = std::max<int>(hi, texels[i][3]);
    }
    block[0] = static_cast<uint8_t>(hi);
    block[1] = static_cast<uint8_t>(lo);
    int levels[8] = { hi, lo };
    for (int i = 1; i < 7; ++i)
        levels[i + 1] = ((7 - i) * hi + i * lo + 3) / 7;
    uint64_t bits = 0;
    if (hi != lo) {
        for (int i = 0; i < 16; ++i) {
            int best = 0;
            for (int l = 1; l < 8; ++l)
                if (std::abs(texels[i][3] - levels[l]) < std::abs(texels[i][3] - levels[best]))
                    best = l;
            bits |= static_cast<uint64_t>(best) << (3 * i);
        }
    }
    for (int i = 0; i < 6; ++i)
        block[2 + i] = static_cast<uint8_t>(bits >> (8 * i));
}

template <class BlockFn>
std::vector<uint8_t> encode(const uint8_t* rgba, int width, int height, size_t blockBytes, BlockFn fn)
{
    int bw = (width + 3) / 4, bh = (height + 3) / 4;
    std::vector<uint8_t> out(static_cast<size_t>(bw) * bh * blockBytes);
    for (int by = 0; by < bh; ++by)
        for (int bx = 0; bx < bw; ++bx) {
            Rgba texels[16];
            gather(rgba, width, height, bx, by, texels);
            fn(texels, out.data() + (static_cast<size_t>(by) * bw + bx) * blockBytes);
        }
    return out;
}

}

std::vector<uint8_t> S3tc::decodeDxt1(const uint8_t* data, int width, int height)
{
    return decode(data, width, height, 8, [](const uint8_t* block, Rgba* texels) { colourBlock(block, true, texels); });
}

std::vector<uint8_t> S3tc::decodeDxt5(const uint8_t* data, int width, int height)
{
    return decode(data, width, height, 16, [](const uint8_t* block, Rgba* texels) {
        colourBlock(block + 8, false, texels);
        alphaBlock(block, texels);
    });
}

std::vector<uint8_t> S3tc::encodeDxt1(const uint8_t* rgba, int width, int height)
{
    return encode(rgba, width, height, 8, [](const Rgba* texels, uint8_t* block) { encodeColour(texels, block); });
}

std::vector<uint8_t> S3tc::encodeDxt5(const uint8_t* rgba, int width, int height)
{
    return encode(rgba, width, height, 16, [](const Rgba* texels, uint8_t* block) {
        encodeAlpha(texels, block);
        encodeColour(texels, block + 8);
    });
}

}
