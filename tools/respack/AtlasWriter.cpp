#include "AtlasWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <stdexcept>

#include "GlyphRenderer.h"
#include "runtime/display/ImageCodec.h"
#include "runtime/gpu/CtfContainer.h"

namespace respack {

namespace {

struct Placement {
    int x = 0;
    int y = 0;
};

// A region's cell: the region and its padding, rounded up to whole compression blocks when
// `align` is 4, so that no block holds two regions' texels.
int cellSide(int side, int align) { return (side + 2 * AtlasWriter::PADDING + align - 1) / align * align; }

// Skyline bottom-left packing of the regions (in the given order) into a sheet `width`
// wide: each region goes where its top edge is lowest, then leftmost. Returns the height
// used, or -1 when a region is wider than the sheet; `usedWidth` is how far the cells reach.
int packSkyline(const std::vector<RegionSpec>& regions, const std::vector<size_t>& order, int width, int align,
    std::vector<Placement>& out, int& usedWidth)
{
    usedWidth = 0;
    struct Segment {
        int x, y, w;
    };
    std::vector<Segment> skyline { { 0, 0, width } };
    out.assign(regions.size(), {});
    int used = 0;
    for (size_t i : order) {
        int w = cellSide(regions[i].width, align);
        int h = cellSide(regions[i].height, align);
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
        usedWidth = std::max(usedWidth, bestX + w);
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

// How far a texel of the decoded sheet is from the drawn one as it shows: the larger of the
// alpha's change and each channel's change times its alpha, in 0..255.
int texelError(const uint8_t* drawn, const uint8_t* decoded)
{
    int a = drawn[3], b = decoded[3];
    int worst = std::abs(a - b);
    for (size_t c = 0; c < 3; ++c)
        worst = std::max(worst, std::abs(drawn[c] * a - decoded[c] * b) / 255);
    return worst;
}

}

Fidelity AtlasWriter::fidelity(const uint8_t* drawn, const uint8_t* decoded, int sheetWidth, int x, int y, int width, int height)
{
    Fidelity f;
    double squares = 0;
    long noticed = 0;
    for (int row = y; row < y + height; ++row)
        for (int col = x; col < x + width; ++col) {
            size_t at = (size_t(row) * sheetWidth + col) * 4;
            int e = texelError(drawn + at, decoded + at);
            squares += double(e) * e;
            f.worstAlpha = std::max(f.worstAlpha, std::abs(int(drawn[at + 3]) - int(decoded[at + 3])));
            noticed += e > NOTICEABLE_ERROR;
            f.worst = std::max(f.worst, e);
        }
    double texels = std::max(1.0, double(width) * height);
    f.rms = std::sqrt(squares / texels);
    f.noticedShare = double(noticed) / texels;
    return f;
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
    const Theme& theme, const std::string& format)
{
    if (format != "bgra" && format != "compressed")
        throw std::invalid_argument("atlas \"" + atlasName + "\": unknown format \"" + format + "\"");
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

    struct Sheet {
        std::vector<Placement> at;
        int width = 0, height = 0;
    };
    // A few orders, each a total order that never depends on the input order: tallest,
    // largest and widest first; the smallest sheet wins, then the squarer, then the earlier.
    auto pack = [&](int align) {
        auto byName = [&](size_t a, size_t b) { return regions[a].name < regions[b].name; };
        auto cellArea = [&](size_t i) { return long(cellSide(regions[i].width, align)) * cellSide(regions[i].height, align); };
        const std::function<bool(size_t, size_t)> orders[] = {
            [&](size_t a, size_t b) {
                const RegionSpec &ra = regions[a], &rb = regions[b];
                if (ra.height != rb.height)
                    return ra.height > rb.height;
                if (ra.width != rb.width)
                    return ra.width > rb.width;
                return byName(a, b);
            },
            [&](size_t a, size_t b) { return cellArea(a) != cellArea(b) ? cellArea(a) > cellArea(b) : byName(a, b); },
            [&](size_t a, size_t b) {
                const RegionSpec &ra = regions[a], &rb = regions[b];
                if (ra.width != rb.width)
                    return ra.width > rb.width;
                if (ra.height != rb.height)
                    return ra.height > rb.height;
                return byName(a, b);
            },
        };
        int widest = 0;
        double cells = 0;
        for (size_t i = 0; i < regions.size(); ++i) {
            widest = std::max(widest, cellSide(regions[i].width, align));
            cells += double(cellArea(i));
        }
        // Sheets of any size the container takes: widths from the widest cell up in steps of
        // a sixteenth, to where a sheet would be twice as wide as square; each sheet as wide
        // and high as its cells reach.
        std::vector<int> widths;
        int widthLimit = std::min(MAX_SIDE, std::max(widest, int(2 * std::sqrt(cells)) + align));
        for (double w = widest; w <= widthLimit; w = std::max(w + align, w * 17 / 16)) {
            int aligned = std::min(MAX_SIDE, (int(w) + align - 1) / align * align);
            if (widths.empty() || widths.back() != aligned)
                widths.push_back(aligned);
        }
        Sheet best;
        std::vector<Placement> trial;
        for (const auto& less : orders) {
            std::vector<size_t> order(regions.size());
            std::iota(order.begin(), order.end(), 0);
            std::sort(order.begin(), order.end(), less);
            for (int width : widths) {
                int w = 0;
                int used = packSkyline(regions, order, width, align, trial, w);
                if (used < 0 || used > MAX_SIDE)
                    continue;
                // Cells are whole blocks, so both already are too.
                int h = used;
                long area = static_cast<long>(w) * h, bestArea = static_cast<long>(best.width) * best.height;
                if (best.at.empty() || area < bestArea || (area == bestArea && std::max(w, h) < std::max(best.width, best.height)))
                    best = { trial, w, h };
            }
        }
        if (best.at.empty())
            throw std::invalid_argument("atlas \"" + atlasName + "\": regions do not fit in "
                + std::to_string(MAX_SIDE) + "x" + std::to_string(MAX_SIDE));
        return best;
    };

    bool compress = format != "bgra";
    Sheet sheet = pack(compress ? 4 : 1);
    AtlasImage image;
    image.pixels = Canvas(sheet.width, sheet.height);
    for (size_t i = 0; i < regions.size(); ++i)
        theme.draw(image.pixels, regions[i], sheet.at[i].x, sheet.at[i].y, atlasName, glyphs, image.captions);
    image.format = "bgra";
    if (compress) {
        const std::vector<uint8_t>& drawn = image.pixels.rgba;
        // DXT1 (half the bytes) where its one-bit alpha keeps the picture, else DXT5. Each
        // region and each caption is judged on its own, so a small one's loss is not averaged
        // away by a large ground around it.
        std::vector<std::pair<std::string, std::array<int, 4>>> parts;
        for (size_t i = 0; i < regions.size(); ++i)
            parts.push_back({ regions[i].name, { sheet.at[i].x, sheet.at[i].y, regions[i].width, regions[i].height } });
        for (const CaptionBox& box : image.captions)
            parts.push_back({ box.region + " (caption)", { box.x, box.y, box.width, box.height } });
        // DXT1 turns every coverage under half clear and the rest solid: a texel between
        // moves its alpha beyond the bound, so such a sheet need not be tried.
        bool coverageKept = true;
        for (size_t i = 3; i < drawn.size() && coverageKept; i += 4)
            coverageKept = drawn[i] <= MAX_ALPHA_ERROR || drawn[i] >= 255 - MAX_ALPHA_ERROR;
        std::vector<uint8_t> ctf;
        // The encoder's closer fit only for a sheet its default fit fails: the sheets that
        // pass keep the blocks they had.
        const std::pair<const char*, bool> trials[] = { { "compressed", false }, { "compressedAlpha", false }, { "compressedAlpha", true } };
        for (const auto& [format, closer] : trials) {
            if (!coverageKept && std::string(format) == "compressed")
                continue;
            ctf = runtime::gpu::CtfContainer::encode(drawn.data(), sheet.width, sheet.height, format, false, true, closer);
            auto container = runtime::gpu::CtfContainer::parse(ctf.data(), ctf.size());
            std::vector<uint8_t> shown = runtime::gpu::CtfContainer::levelToRgba(format, container.levels[0]);
            bool good = true;
            image.fidelity = {};
            image.worstRegion.clear();
            for (const auto& [name, box] : parts) {
                Fidelity f = fidelity(drawn.data(), shown.data(), sheet.width, box[0], box[1], box[2], box[3]);
                bool fine = acceptable(f);
                // The first part that fails, else the one that moved most.
                if (good && (!fine || image.worstRegion.empty() || f.rms > image.fidelity.rms)) {
                    image.fidelity = f;
                    image.worstRegion = name;
                }
                good = good && fine;
            }
            if (good) {
                image.format = format;
                break;
            }
        }
        if (image.format != "bgra") {
            image.ctf = std::move(ctf);
        } else {
            // Too far from the picture: kept whole, in the tighter sheet plain pixels allow.
            // Drawing is clipped to each region, so its pixels move as they are.
            Sheet plain = pack(1);
            Canvas moved(plain.width, plain.height);
            std::map<std::string, size_t> index;
            for (size_t i = 0; i < regions.size(); ++i) {
                index[regions[i].name] = i;
                for (int y = 0; y < regions[i].height; ++y) {
                    const uint8_t* from = &image.pixels.rgba[(size_t(sheet.at[i].y + y) * sheet.width + sheet.at[i].x) * 4];
                    std::copy(from, from + size_t(regions[i].width) * 4,
                        &moved.rgba[(size_t(plain.at[i].y + y) * plain.width + plain.at[i].x) * 4]);
                }
            }
            for (CaptionBox& box : image.captions) {
                size_t i = index.at(box.region);
                int dx = plain.at[i].x - sheet.at[i].x, dy = plain.at[i].y - sheet.at[i].y;
                box.x += dx;
                box.y += dy;
                box.regionX += dx;
                box.regionY += dy;
            }
            image.pixels = std::move(moved);
            sheet = std::move(plain);
        }
    }
    if (image.format == "bgra")
        image.ctf = runtime::gpu::CtfContainer::encode(image.pixels.rgba.data(), sheet.width, sheet.height, "bgra", false, true);
    image.width = sheet.width;
    image.height = sheet.height;
    image.xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextureAtlas imagePath=\"" + escapeXml(atlasName) + ".png\">\n";
    for (size_t i = 0; i < regions.size(); ++i) {
        const RegionSpec& r = regions[i];
        image.xml += "  <SubTexture name=\"" + escapeXml(r.name) + "\" x=\"" + std::to_string(sheet.at[i].x) + "\" y=\""
            + std::to_string(sheet.at[i].y) + "\" width=\"" + std::to_string(r.width) + "\" height=\"" + std::to_string(r.height) + "\"/>\n";
    }
    image.xml += "</TextureAtlas>\n";
    image.png = runtime::display::ImageCodec::encodePngRgba(image.pixels.rgba.data(), sheet.width, sheet.height);
    return image;
}

}
