#include "runtime/gpu/CtfContainer.h"

#include <algorithm>

#include "runtime/Errors.h"
#include "runtime/gpu/S3tc.h"

namespace runtime::gpu {

namespace {

constexpr const char* FORMATS[] = { "bgra", "compressed", "compressedAlpha" };
// Files we write use the second code of each pair: the payload holds one GPU format only.
constexpr uint8_t WRITTEN_CODES[] = { 1, 3, 5 };

size_t payloadSize(const std::string& format, int w, int h)
{
    if (format == "bgra")
        return static_cast<size_t>(w) * h * 4;
    if (format == "compressed")
        return S3tc::dxt1Size(w, h);
    return S3tc::dxt5Size(w, h);
}

[[noreturn]] void bad(const std::string& why) { throw ArgumentError("Invalid compressed texture data: " + why, 3678); }

// Averages 2x2 blocks of straight-alpha RGBA, weighting colours by alpha.
std::vector<uint8_t> halve(const std::vector<uint8_t>& src, int w, int h, int& nw, int& nh)
{
    nw = std::max(1, w / 2);
    nh = std::max(1, h / 2);
    std::vector<uint8_t> out(static_cast<size_t>(nw) * nh * 4);
    for (int y = 0; y < nh; ++y)
        for (int x = 0; x < nw; ++x) {
            int sum[4] = {}, alpha = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    int sx = std::min(x * 2 + dx, w - 1), sy = std::min(y * 2 + dy, h - 1);
                    const uint8_t* p = &src[(static_cast<size_t>(sy) * w + sx) * 4];
                    for (int c = 0; c < 3; ++c)
                        sum[c] += p[c] * (p[3] + 1);
                    alpha += p[3] + 1;
                    sum[3] += p[3];
                }
            uint8_t* o = &out[(static_cast<size_t>(y) * nw + x) * 4];
            for (int c = 0; c < 3; ++c)
                o[c] = static_cast<uint8_t>((sum[c] + alpha / 2) / alpha);
            o[3] = static_cast<uint8_t>((sum[3] + 2) / 4);
        }
    return out;
}

}

CtfContainer CtfContainer::parse(const uint8_t* data, size_t size)
{
    if (!data || size < 10)
        bad("shorter than its header");
    if (data[0] != 'C' || data[1] != 'T' || data[2] != 'F')
        bad("no signature");
    if (data[3] != VERSION)
        bad("unknown version " + std::to_string(data[3]));
    if (data[4] != 0 || data[5] != 0)
        bad("unknown flags");
    CtfContainer c;
    c.formatCode = data[6];
    if (c.formatCode > 5)
        bad("unknown format code " + std::to_string(c.formatCode));
    c.format = FORMATS[c.formatCode / 2];
    if (data[7] > 12 || data[8] > 12)
        bad("size exponent above 12");
    c.width = 1 << data[7];
    c.height = 1 << data[8];
    int count = data[9];
    int maxLevels = std::max(data[7], data[8]) + 1;
    if (count < 1 || count > maxLevels)
        bad("level count " + std::to_string(count));
    size_t at = 10;
    for (int i = 0; i < count; ++i) {
        Level level { std::max(1, c.width >> i), std::max(1, c.height >> i) };
        if (size - at < 4)
            bad("level " + std::to_string(i) + " is missing");
        size_t length = (static_cast<size_t>(data[at]) << 24) | (data[at + 1] << 16) | (data[at + 2] << 8) | data[at + 3];
        at += 4;
        if (length != payloadSize(c.format, level.width, level.height))
            bad("level " + std::to_string(i) + " has length " + std::to_string(length));
        if (size - at < length)
            bad("level " + std::to_string(i) + " is truncated");
        level.data = data + at;
        level.size = length;
        at += length;
        c.levels.push_back(level);
    }
    return c;
}

std::vector<uint8_t> CtfContainer::levelToRgba(const std::string& format, const Level& level)
{
    if (format == "compressed")
        return S3tc::decodeDxt1(level.data, level.width, level.height);
    if (format == "compressedAlpha")
        return S3tc::decodeDxt5(level.data, level.width, level.height);
    std::vector<uint8_t> rgba(level.size);
    for (size_t i = 0; i + 3 < level.size; i += 4) {
        rgba[i] = level.data[i + 2];
        rgba[i + 1] = level.data[i + 1];
        rgba[i + 2] = level.data[i];
        rgba[i + 3] = level.data[i + 3];
    }
    return rgba;
}

std::vector<uint8_t> CtfContainer::encode(const uint8_t* rgba, int width, int height, const std::string& format, bool mipmaps)
{
    auto pow2 = [](int v) { return v > 0 && v <= 4096 && (v & (v - 1)) == 0; };
    if (!pow2(width) || !pow2(height))
        throw ArgumentError("Texture sizes must be powers of two up to 4096.");
    int index = format == "bgra" ? 0 : format == "compressed" ? 1 : format == "compressedAlpha" ? 2 : -1;
    if (index < 0)
        throw ArgumentError("Unknown texture format " + format);
    auto log2 = [](int v) {
        int e = 0;
        while ((1 << e) < v)
            ++e;
        return e;
    };
    int levels = mipmaps ? std::max(log2(width), log2(height)) + 1 : 1;
    std::vector<uint8_t> out = { 'C', 'T', 'F', VERSION, 0, 0, WRITTEN_CODES[index], static_cast<uint8_t>(log2(width)),
        static_cast<uint8_t>(log2(height)), static_cast<uint8_t>(levels) };
    std::vector<uint8_t> pixels(rgba, rgba + static_cast<size_t>(width) * height * 4);
    int w = width, h = height;
    for (int i = 0; i < levels; ++i) {
        std::vector<uint8_t> payload;
        if (index == 0) {
            payload.resize(pixels.size());
            for (size_t p = 0; p < pixels.size(); p += 4) {
                payload[p] = pixels[p + 2];
                payload[p + 1] = pixels[p + 1];
                payload[p + 2] = pixels[p];
                payload[p + 3] = pixels[p + 3];
            }
        } else if (index == 1) {
            payload = S3tc::encodeDxt1(pixels.data(), w, h);
        } else {
            payload = S3tc::encodeDxt5(pixels.data(), w, h);
        }
        uint32_t length = static_cast<uint32_t>(payload.size());
        out.push_back(static_cast<uint8_t>(length >> 24));
        out.push_back(static_cast<uint8_t>(length >> 16));
        out.push_back(static_cast<uint8_t>(length >> 8));
        out.push_back(static_cast<uint8_t>(length));
        out.insert(out.end(), payload.begin(), payload.end());
        if (i + 1 < levels) {
            int nw, nh;
            pixels = halve(pixels, w, h, nw, nh);
            w = nw;
            h = nh;
        }
    }
    return out;
}

}
