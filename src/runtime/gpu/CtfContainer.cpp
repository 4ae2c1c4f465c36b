/*
 * Reads and writes a texture container: a header, then mip levels, each behind a big-endian
 * length. parse validates the bytes and returns levels that point into the caller's buffer, so
 * that buffer must outlive them. levelToRgba and fullPayload turn such a level back into pixels or
 * a complete payload, filling in the units a sparse level leaves out. encode goes the other way,
 * halving the picture for each smaller level. Both directions agree on the unit, the pixel, block
 * or coverage byte that a sparse mask marks with one bit.
 */
#include "runtime/gpu/CtfContainer.h"

#include <algorithm>

#include "runtime/Errors.h"
#include "runtime/gpu/S3tc.h"

namespace runtime::gpu {

namespace {

// Indexed by format code / 2, so two neighbouring codes share a name: 2 and 3 both mean
// "compressed".
constexpr const char* FORMATS[] = { "bgra", "compressed", "compressedAlpha" };
// Files we write use the second code of each pair: the payload holds one GPU format only.
constexpr uint8_t WRITTEN_CODES[] = { 1, 3, 5 };

// Transparent black as each format stores a unit (DXT1: both colours black, every index
// 3, the three-colour mode's clear entry; DXT5 and pixels: all zero).
bool clearUnit(const uint8_t* unit, size_t size, bool dxt1)
{
    // A DXT1 block is two 16-bit colours and then four bytes of 2-bit indices, hence the split at
    // byte 4.
    for (size_t i = 0; i < size; ++i)
        if (unit[i] != (dxt1 && i >= 4 ? 0xFF : 0))
            return false;
    return true;
}

void appendLength(std::vector<uint8_t>& out, size_t length)
{
    // Most significant byte first, as parse reads it back: 17 becomes 0, 0, 0, 17.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(length >> shift));
}

// Devices take block-compressed levels whose sides are 1, 2 or a multiple of 4 (every
// power of two is).
bool wholeBlocks(const std::string& format, int w, int h)
{
    auto fits = [](int side) { return side <= 2 || side % 4 == 0; };
    return format == "bgra" || (fits(w) && fits(h));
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
                    // The clamp takes effect for a side of 1, where both samples fall on the same
                    // texel.
                    int sx = std::min(x * 2 + dx, w - 1), sy = std::min(y * 2 + dy, h - 1);
                    const uint8_t* p = &src[(static_cast<size_t>(sy) * w + sx) * 4];
                    // Each weight is alpha + 1, so the divisor stays above zero even when the four
                    // texels are clear. One opaque texel of red 255 beside three of transparent
                    // black gives (255 * 256 + 129) / 259 = 252 for red and (255 + 2) / 4 = 64 for
                    // alpha.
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

size_t CtfContainer::payloadSize(const std::string& format, int w, int h)
{
    if (format == "bgra")
        return static_cast<size_t>(w) * h * 4;
    if (format == "compressed")
        return S3tc::dxt1Size(w, h);
    return S3tc::dxt5Size(w, h);
}

size_t CtfContainer::unitSize(const std::string& format) { return format == "bgra" ? 4 : format == "compressed" ? 8 : 16; }

CtfContainer CtfContainer::parse(const uint8_t* data, size_t size)
{
    if (!data || size < 10)
        bad("shorter than its header");
    if (data[0] != 'C' || data[1] != 'T' || data[2] != 'F')
        bad("no signature");
    if (data[3] != VERSION && data[3] != VERSION_SIZED)
        bad("unknown version " + std::to_string(data[3]));
    if ((data[4] & ~(SPARSE | COVERAGE)) != 0 || data[5] != 0)
        bad("unknown flags");
    bool sparse = data[4] & SPARSE;
    bool coverage = data[4] & COVERAGE;
    CtfContainer c;
    c.formatCode = data[6];
    if (c.formatCode > 5)
        bad("unknown format code " + std::to_string(c.formatCode));
    c.format = FORMATS[c.formatCode / 2];
    if (coverage && c.format != "bgra")
        bad("coverage of a " + c.format + " texture");
    size_t at = 10;
    int count = 0;
    if (data[3] == VERSION) {
        // Bounding the exponents keeps the shifts below at MAX_SIDE or less, as 1 << 12 is 4096.
        if (data[7] > 12 || data[8] > 12)
            bad("size exponent above 12");
        c.width = 1 << data[7];
        c.height = 1 << data[8];
        count = data[9];
    } else {
        if (size < 12)
            bad("shorter than its header");
        c.width = (data[7] << 8) | data[8];
        c.height = (data[9] << 8) | data[10];
        if (c.width < 1 || c.height < 1 || c.width > MAX_SIDE || c.height > MAX_SIDE)
            bad("size " + std::to_string(c.width) + "x" + std::to_string(c.height) + " outside 1 to 4096");
        count = data[11];
        at = 12;
    }
    int maxLevels = 1;
    // Counts halvings of the longer side down to 1: 8x2 allows four levels, 8x2, 4x1, 2x1 and 1x1.
    for (int side = std::max(c.width, c.height); side > 1; side >>= 1)
        ++maxLevels;
    if (count < 1 || count > maxLevels)
        bad("level count " + std::to_string(count));
    for (int i = 0; i < count; ++i) {
        Level level { std::max(1, c.width >> i), std::max(1, c.height >> i) };
        level.coverage = coverage;
        if (!wholeBlocks(c.format, level.width, level.height))
            bad("level " + std::to_string(i) + " of " + std::to_string(level.width) + "x" + std::to_string(level.height)
                + " is not in whole blocks");
        // The checks on the levels before keep at within size, so this unsigned subtraction does
        // not wrap.
        if (size - at < 4)
            bad("level " + std::to_string(i) + " is missing");
        size_t length = (static_cast<size_t>(data[at]) << 24) | (data[at + 1] << 16) | (data[at + 2] << 8) | data[at + 3];
        at += 4;
        size_t unit = coverage ? 1 : unitSize(c.format);
        // An 8x8 "compressed" level has 4 blocks of 8 bytes, so whole is 32; with coverage the
        // texel count itself remains, one byte each.
        size_t whole = payloadSize(c.format, level.width, level.height) / unitSize(c.format) * unit;
        if (size - at < length)
            bad("level " + std::to_string(i) + " is truncated");
        level.data = data + at;
        level.size = length;
        if (sparse) {
            size_t units = whole / unit, maskSize = (units + 7) / 8, stored = 0;
            // The mask must fit in the level before its bits are read.
            if (length < maskSize)
                bad("level " + std::to_string(i) + " has length " + std::to_string(length));
            for (size_t u = 0; u < units; ++u)
                stored += (data[at + u / 8] >> (u % 8)) & 1;
            // Bits past the last unit would name units that do not exist.
            if (units % 8 && data[at + maskSize - 1] >> (units % 8))
                bad("level " + std::to_string(i) + " marks units beyond its size");
            // Ties the mask to the bytes behind it, which lets fullPayload copy without bounds
            // checks. For an 8x8 "compressed" level, mask 0x05 marks units 0 and 2, so length must
            // be 1 + 2 * 8 = 17.
            if (length != maskSize + stored * unit)
                bad("level " + std::to_string(i) + " has length " + std::to_string(length));
            level.mask = data + at;
            level.data = data + at + maskSize;
            level.size = stored * unit;
        } else if (length != whole) {
            bad("level " + std::to_string(i) + " has length " + std::to_string(length));
        }
        at += length;
        c.levels.push_back(level);
    }
    return c;
}

std::vector<uint8_t> CtfContainer::levelToRgba(const std::string& format, const Level& level)
{
    // An empty result means the level was stored whole; a sparse level has at least one unit, so
    // its payload is not empty even when nothing was stored.
    std::vector<uint8_t> whole = fullPayload(format, level);
    const uint8_t* data = whole.empty() ? level.data : whole.data();
    size_t size = whole.empty() ? level.size : whole.size();
    if (level.coverage) {
        std::vector<uint8_t> rgba(size * 4);
        for (size_t i = 0; i < size; ++i) {
            // Rebuilds the colours that encode checked before dropping them: white wherever alpha
            // is above 0, black where it is 0.
            uint8_t white = data[i] ? 255 : 0;
            rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = white;
            rgba[i * 4 + 3] = data[i];
        }
        return rgba;
    }
    if (format == "compressed")
        return S3tc::decodeDxt1(data, level.width, level.height);
    if (format == "compressedAlpha")
        return S3tc::decodeDxt5(data, level.width, level.height);
    std::vector<uint8_t> rgba(size);
    for (size_t i = 0; i + 3 < size; i += 4) {
        rgba[i] = data[i + 2];
        rgba[i + 1] = data[i + 1];
        rgba[i + 2] = data[i];
        rgba[i + 3] = data[i + 3];
    }
    return rgba;
}

std::vector<uint8_t> CtfContainer::fullPayload(const std::string& format, const Level& level)
{
    if (!level.mask)
        return {};
    size_t units = payloadSize(format, level.width, level.height) / unitSize(format);
    size_t unit = level.coverage ? 1 : unitSize(format);
    std::vector<uint8_t> whole(units * unit);
    // Stored units lie packed in mask order, so next moves on at set bits alone.
    const uint8_t* next = level.data;
    for (size_t u = 0; u < units; ++u) {
        uint8_t* to = &whole[u * unit];
        if ((level.mask[u / 8] >> (u % 8)) & 1) {
            std::copy_n(next, unit, to);
            next += unit;
        } else if (format == "compressed" && !level.coverage) {
            // Zero bytes alone would be an opaque black DXT1 block, so the index bytes are set to
            // 3s; whole starts zeroed, which already suits the other formats.
            std::fill_n(to + 4, 4, uint8_t(0xFF));
        }
    }
    return whole;
}

std::vector<uint8_t> CtfContainer::encode(
    const uint8_t* rgba, int width, int height, const std::string& format, bool mipmaps, bool sparse, bool closer, bool coverage)
{
    // Arguments are checked before output is built, so a refused picture yields no partial
    // container. rgba must hold width * height * 4 bytes, as its size is not passed.
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE)
        throw ArgumentError("Texture sides must be 1 to 4096.");
    int index = format == "bgra" ? 0 : format == "compressed" ? 1 : format == "compressedAlpha" ? 2 : -1;
    if (index < 0)
        throw ArgumentError("Unknown texture format " + format);
    auto pow2 = [](int v) { return (v & (v - 1)) == 0; };
    auto log2 = [](int v) {
        int e = 0;
        while ((1 << e) < v)
            ++e;
        return e;
    };
    int levels = 1;
    for (int side = std::max(width, height); mipmaps && side > 1; side >>= 1)
        ++levels;
    // Levels are checked one by one because halving can break a size that fits: a 12x12
    // "compressed" picture passes alone, but its second level of 6x6 does not.
    for (int i = 0; i < levels; ++i)
        if (!wholeBlocks(format, std::max(1, width >> i), std::max(1, height >> i)))
            throw ArgumentError("A " + format + " texture of " + std::to_string(width) + "x" + std::to_string(height)
                + (i ? " with mip levels" : "") + " is not in whole blocks.");
    if (coverage) {
        if (index != 0 || mipmaps)
            throw ArgumentError("Only a bgra texture of one level is stored as coverage.");
        // ANDing the colours gives 255 when all three are 255, and ORing them gives 0 when all
        // three are 0, so one comparison covers a texel.
        for (size_t p = 0; p < size_t(width) * height * 4; p += 4)
            if (rgba[p + 3] ? (rgba[p] & rgba[p + 1] & rgba[p + 2]) != 255 : (rgba[p] | rgba[p + 1] | rgba[p + 2]) != 0)
                throw ArgumentError("A texture stored as coverage is white where it shows and transparent black elsewhere.");
    }
    std::vector<uint8_t> out = { 'C', 'T', 'F', VERSION, uint8_t((sparse ? SPARSE : 0) | (coverage ? COVERAGE : 0)), 0, WRITTEN_CODES[index] };
    // Power-of-two sizes keep the first version's header, which every reader takes.
    if (pow2(width) && pow2(height)) {
        out.insert(out.end(), { static_cast<uint8_t>(log2(width)), static_cast<uint8_t>(log2(height)), static_cast<uint8_t>(levels) });
    } else {
        // Replaces the version byte written above; the 7 bytes so far plus 5 make the 12-byte
        // header, against 7 + 3 = 10 for the first version.
        out[3] = VERSION_SIZED;
        out.insert(out.end(), { static_cast<uint8_t>(width >> 8), static_cast<uint8_t>(width), static_cast<uint8_t>(height >> 8),
            static_cast<uint8_t>(height), static_cast<uint8_t>(levels) });
    }
    // A copy, because each smaller level replaces it. Levels are halved from uncompressed pixels,
    // so block compression losses do not build up from level to level.
    std::vector<uint8_t> pixels(rgba, rgba + static_cast<size_t>(width) * height * 4);
    int w = width, h = height;
    for (int i = 0; i < levels; ++i) {
        std::vector<uint8_t> payload;
        if (coverage) {
            payload.resize(pixels.size() / 4);
            for (size_t p = 0; p < payload.size(); ++p)
                payload[p] = pixels[p * 4 + 3];
        } else if (index == 0) {
            payload.resize(pixels.size());
            for (size_t p = 0; p < pixels.size(); p += 4) {
                payload[p] = pixels[p + 2];
                payload[p + 1] = pixels[p + 1];
                payload[p + 2] = pixels[p];
                payload[p + 3] = pixels[p + 3];
            }
        } else if (index == 1) {
            payload = S3tc::encodeDxt1(pixels.data(), w, h, closer);
        } else {
            payload = S3tc::encodeDxt5(pixels.data(), w, h, closer);
        }
        if (sparse) {
            size_t unit = coverage ? 1 : unitSize(format), units = payload.size() / unit;
            std::vector<uint8_t> mask((units + 7) / 8);
            size_t kept = 0;
            for (size_t u = 0; u < units; ++u) {
                const uint8_t* from = &payload[u * unit];
                if (clearUnit(from, unit, index == 1))
                    continue;
                mask[u / 8] = static_cast<uint8_t>(mask[u / 8] | (1 << (u % 8)));
                // Compacts within payload: kept is at most u, so no unit is overwritten before it
                // has been read.
                std::copy_n(from, unit, &payload[kept * unit]);
                ++kept;
            }
            payload.resize(kept * unit);
            payload.insert(payload.begin(), mask.begin(), mask.end());
        }
        appendLength(out, payload.size());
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
