/*
 * Builds small texture atlases for tests, in memory or on disk. makeAtlas lays the regions out
 * from left to right, paints them into one pixel buffer, writes the matching XML entries in the
 * same pass and encodes the buffer as a CTF file; writeAtlas stores that pair under a common base
 * name.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/gpu/CtfContainer.h"
#include "support/TempDir.h"

namespace common_test {

struct Region {
    std::string name;
    int width;
    int height;
    // Packed as 0xAARRGGBB: 0xFF3366AA is opaque with red 33, green 66 and blue AA.
    uint32_t argb;
};

// A texture atlas: the regions side by side in one row, each filled with its colour, on the
// smallest power-of-two sheet that holds them. `ctf` and `xml` are the two files.
struct AtlasFiles {
    std::string ctf;
    std::string xml;
};

// Rounds up to a power of two: 76 gives 128, 64 stays 64, and 0 or 1 gives 1.
inline int pow2(int v)
{
    int p = 1;
    while (p < v)
        p <<= 1;
    return p;
}

inline AtlasFiles makeAtlas(const std::vector<Region>& regions)
{
    int w = 0, h = 1;
    for (const Region& r : regions) {
        w += r.width;
        h = std::max(h, r.height);
    }
    // An empty region list still yields a valid 1 by 1 transparent sheet.
    int tw = pow2(std::max(w, 1)), th = pow2(h);
    std::vector<uint8_t> rgba(static_cast<size_t>(tw * th * 4), 0);
    std::string xml = "<TextureAtlas imagePath=\"atlas.png\">";
    int x = 0;
    for (const Region& r : regions) {
        for (int yy = 0; yy < r.height; ++yy) {
            for (int xx = 0; xx < r.width; ++xx) {
                uint8_t* p = &rgba[static_cast<size_t>(((yy * tw) + x + xx) * 4)];
                p[0] = static_cast<uint8_t>(r.argb >> 16);
                p[1] = static_cast<uint8_t>(r.argb >> 8);
                p[2] = static_cast<uint8_t>(r.argb);
                p[3] = static_cast<uint8_t>(r.argb >> 24);
            }
        }
        // Names go into the XML unescaped, so they must not contain quotes, ampersands or angle
        // brackets.
        xml += "<SubTexture name=\"" + r.name + "\" x=\"" + std::to_string(x) + "\" y=\"0\" width=\""
            + std::to_string(r.width) + "\" height=\"" + std::to_string(r.height) + "\"/>";
        x += r.width;
    }
    xml += "</TextureAtlas>";
    auto bytes = runtime::gpu::CtfContainer::encode(rgba.data(), tw, th, "bgra", false);
    return { std::string(bytes.begin(), bytes.end()), xml };
}

// Writes `<base>.ctf` and `<base>.xml`.
inline void writeAtlas(const std::string& base, const std::vector<Region>& regions)
{
    AtlasFiles files = makeAtlas(regions);
    testing_support::TempDir::write(base + ".ctf", files.ctf);
    testing_support::TempDir::write(base + ".xml", files.xml);
}

}
