#include "AtlasWriter.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <stdexcept>

#include "GlyphRenderer.h"
#include "runtime/display/ImageCodec.h"
#include "runtime/gpu/CtfContainer.h"

namespace respack {

namespace {

int pow2(int v)
{
    int p = 1;
    while (p < v)
        p <<= 1;
    return p;
}

struct Placement {
    int x = 0;
    int y = 0;
};

// Skyline bottom-left packing of the regions (in the given order) into a sheet `width`
// wide: each region goes where its top edge is lowest, then leftmost. Returns the height
// used, or -1 when a region is wider than the sheet.
int packSkyline(const std::vector<RegionSpec>& regions, const std::vector<size_t>& order, int width, std::vector<Placement>& out)
{
    struct Segment {
        int x, y, w;
    };
    std::vector<Segment> skyline { { 0, 0, width } };
    out.assign(regions.size(), {});
    int used = 0;
    for (size_t i : order) {
        int w = regions[i].width + 2 * AtlasWriter::PADDING;
        int h = regions[i].height + 2 * AtlasWriter::PADDING;
        if (w > width)
            return -1;
        int bestY = -1, bestX = 0;
        size_t bestIndex = 0;
        for (size_t s = 0; s < skyline.size(); ++s) {
            int x = skyline[s].x;
            if (x + w > width)
                break;
            int y = 0, covered = 0;
            for (size_t t = s; t < skyline.size() && covered < w; ++t) {
                y = std::max(y, skyline[t].y);
                covered = skyline[t].x + skyline[t].w - x;
            }
            if (bestY < 0 || y < bestY) {
                bestY = y;
                bestX = x;
                bestIndex = s;
            }
        }
        out[i] = { bestX + AtlasWriter::PADDING, bestY + AtlasWriter::PADDING };
        used = std::max(used, bestY + h);
        // Raise the skyline under the region.
        Segment placed { bestX, bestY + h, w };
        std::vector<Segment> next(skyline.begin(), skyline.begin() + static_cast<long>(bestIndex));
        next.push_back(placed);
        for (size_t t = bestIndex; t < skyline.size(); ++t) {
            Segment seg = skyline[t];
            int end = seg.x + seg.w;
            if (end <= bestX + w)
                continue;
            if (seg.x < bestX + w) {
                seg.w = end - (bestX + w);
                seg.x = bestX + w;
            }
            next.push_back(seg);
        }
        // Merge neighbours of equal height.
        skyline.clear();
        for (const Segment& seg : next) {
            if (!skyline.empty() && skyline.back().y == seg.y)
                skyline.back().w += seg.w;
            else
                skyline.push_back(seg);
        }
    }
    return used;
}

}

uint32_t AtlasWriter::nameHash(const std::string& name)
{
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

std::string AtlasWriter::escapeXml(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
    return out;
}

AtlasImage AtlasWriter::build(const std::string& atlasName, const std::vector<RegionSpec>& regions, const GlyphRenderer& glyphs,
    const Theme& theme)
{
    std::set<std::string> names;
    for (const RegionSpec& r : regions) {
        std::string where = "atlas \"" + atlasName + "\" region \"" + r.name + "\"";
        if (r.name.empty())
            throw std::invalid_argument("atlas \"" + atlasName + "\": a region without name");
        if (!names.insert(r.name).second)
            throw std::invalid_argument(where + ": named twice");
        if (r.width < 1 || r.height < 1 || r.width > MAX_SIDE - 2 * PADDING || r.height > MAX_SIDE - 2 * PADDING)
            throw std::invalid_argument(where + ": size " + std::to_string(r.width) + "x" + std::to_string(r.height)
                + " is outside 1 to " + std::to_string(MAX_SIDE - 2 * PADDING));
        if (!r.grid.empty() && (r.grid.size() != 4 || r.grid[0] < 0 || r.grid[1] < 0 || r.grid[2] < 1 || r.grid[3] < 1
                || r.grid[0] + r.grid[2] > r.width || r.grid[1] + r.grid[3] > r.height))
            throw std::invalid_argument(where + ": grid outside the region");
        if (!r.slice3.empty() && (r.slice3.size() != 2 || r.slice3[0] < 0 || r.slice3[1] < 1
                || r.slice3[0] + r.slice3[1] > std::max(r.width, r.height)))
            throw std::invalid_argument(where + ": slices outside the region");
    }
    if (regions.empty())
        throw std::invalid_argument("atlas \"" + atlasName + "\" has no regions");

    // Tallest first, then widest, then by name: the order never depends on the input order.
    std::vector<size_t> order(regions.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const RegionSpec &ra = regions[a], &rb = regions[b];
        if (ra.height != rb.height)
            return ra.height > rb.height;
        if (ra.width != rb.width)
            return ra.width > rb.width;
        return ra.name < rb.name;
    });
    int widest = 0;
    for (const RegionSpec& r : regions)
        widest = std::max(widest, r.width + 2 * PADDING);
    std::vector<Placement> best, trial;
    int bestW = 0, bestH = 0;
    for (int w = pow2(widest); w <= MAX_SIDE; w <<= 1) {
        int used = packSkyline(regions, order, w, trial);
        if (used < 0 || used > MAX_SIDE)
            continue;
        int h = pow2(used);
        long area = static_cast<long>(w) * h, bestArea = static_cast<long>(bestW) * bestH;
        if (best.empty() || area < bestArea || (area == bestArea && std::max(w, h) < std::max(bestW, bestH))) {
            best = trial;
            bestW = w;
            bestH = h;
        }
    }
    if (best.empty())
        throw std::invalid_argument("atlas \"" + atlasName + "\": regions do not fit in "
            + std::to_string(MAX_SIDE) + "x" + std::to_string(MAX_SIDE));

    AtlasImage image;
    image.width = bestW;
    image.height = bestH;
    image.pixels = Canvas(bestW, bestH);
    image.xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextureAtlas imagePath=\"" + escapeXml(atlasName) + ".png\">\n";
    for (size_t i = 0; i < regions.size(); ++i) {
        const RegionSpec& r = regions[i];
        theme.draw(image.pixels, r, best[i].x, best[i].y, atlasName, glyphs, image.captions);
        image.xml += "  <SubTexture name=\"" + escapeXml(r.name) + "\" x=\"" + std::to_string(best[i].x) + "\" y=\""
            + std::to_string(best[i].y) + "\" width=\"" + std::to_string(r.width) + "\" height=\"" + std::to_string(r.height) + "\"/>\n";
    }
    image.xml += "</TextureAtlas>\n";
    image.ctf = runtime::gpu::CtfContainer::encode(image.pixels.rgba.data(), bestW, bestH, "bgra", false);
    image.png = runtime::display::ImageCodec::encodePngRgba(image.pixels.rgba.data(), bestW, bestH);
    return image;
}

}
