#include "runtime/gpu/S3tc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace runtime::gpu {

namespace {

using Rgba = std::array<uint8_t, 4>;

Rgba from565(uint32_t c)
{
    uint8_t r = static_cast<uint8_t>((c >> 11) & 31), g = static_cast<uint8_t>((c >> 5) & 63), b = static_cast<uint8_t>(c & 31);
    return { static_cast<uint8_t>((r << 3) | (r >> 2)), static_cast<uint8_t>((g << 2) | (g >> 4)),
        static_cast<uint8_t>((b << 3) | (b >> 2)), 255 };
}


uint8_t mix(int a, int b, int wa, int wb, int total) { return static_cast<uint8_t>((a * wa + b * wb + total / 2) / total); }

// The decoder blends as the software renderer samples, so that decoded blocks draw as the
// blocks sampled there, to the bit: a weight of i/3 (i/7 or i/5 for alpha) is taken as
// 255 * i / n in 256ths, and the blend rounded down; the three-colour half rounds up.
uint8_t blend(int a, int b, int i, int n) { return static_cast<uint8_t>(a + (((b - a) * (255 * i / n)) >> 8)); }

// Decodes one colour block into 16 RGBA texels.
void colourBlock(const uint8_t* block, bool allowTransparent, Rgba out[16])
{
    uint32_t c0 = block[0] | (block[1] << 8), c1 = block[2] | (block[3] << 8);
    Rgba palette[4] = { from565(c0), from565(c1) };
    if (c0 > c1 || !allowTransparent) {
        for (int i = 0; i < 3; ++i) {
            palette[2][i] = blend(palette[0][i], palette[1][i], 1, 3);
            palette[3][i] = blend(palette[0][i], palette[1][i], 2, 3);
        }
        palette[2][3] = palette[3][3] = 255;
    } else {
        for (int i = 0; i < 3; ++i)
            palette[2][i] = static_cast<uint8_t>((palette[0][i] + palette[1][i] + 1) / 2);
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
            levels[i + 1] = blend(a0, a1, i, 7);
    } else {
        for (int i = 1; i < 5; ++i)
            levels[i + 1] = blend(a0, a1, i, 5);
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

int expand5(int v) { return (v << 3) | (v >> 2); }
int expand6(int v) { return (v << 2) | (v >> 4); }

// For each 8-bit value, the pair of endpoints whose blend at the palette's first
// interpolated entry (two thirds, or half in three-colour mode) lands nearest: a flat
// colour then comes back within one step instead of the truncation's up to seven.
struct SingleColour {
    uint8_t e0[256], e1[256];
    SingleColour(int bits, bool half)
    {
        int top = (1 << bits) - 1;
        for (int v = 0; v < 256; ++v) {
            int best = 1 << 30;
            for (int a = 0; a <= top; ++a)
                for (int b = 0; b <= top; ++b) {
                    int ea = bits == 5 ? expand5(a) : expand6(a), eb = bits == 5 ? expand5(b) : expand6(b);
                    int m = half ? mix(ea, eb, 1, 1, 2) : mix(ea, eb, 2, 1, 3);
                    // Prefer close endpoints: the neighbours in the block stay near too.
                    int err = std::abs(m - v) * 256 + std::abs(a - b);
                    if (err < best) {
                        best = err;
                        e0[v] = static_cast<uint8_t>(a);
                        e1[v] = static_cast<uint8_t>(b);
                    }
                }
        }
    }
};

const SingleColour& singleColour(int bits, bool half)
{
    static const SingleColour tables[4] = { { 5, false }, { 6, false }, { 5, true }, { 6, true } };
    return tables[(bits == 6 ? 1 : 0) + (half ? 2 : 0)];
}

uint32_t round565(double r, double g, double b)
{
    auto q = [](double v, int top) { return static_cast<uint32_t>(std::clamp(static_cast<int>(v * top / 255.0 + 0.5), 0, top)); };
    return (q(r, 31) << 11) | (q(g, 63) << 5) | q(b, 31);
}

// The decoder's palette for the endpoints in four-colour or three-colour mode.
void paletteOf(uint32_t c0, uint32_t c1, bool three, Rgba palette[4])
{
    palette[0] = from565(c0);
    palette[1] = from565(c1);
    for (int i = 0; i < 3; ++i) {
        if (three) {
            palette[2][i] = mix(palette[0][i], palette[1][i], 1, 1, 2);
            palette[3][i] = 0;
        } else {
            palette[2][i] = mix(palette[0][i], palette[1][i], 2, 1, 3);
            palette[3][i] = mix(palette[0][i], palette[1][i], 1, 2, 3);
        }
    }
    palette[2][3] = palette[3][3] = 255;
}

struct ColourFit {
    uint32_t c0 = 0, c1 = 0;
    uint8_t index[16] = {};
    long error = -1;
};

// Indices and error of the endpoints for the texels in `use`, each texel's error as `error`
// measures it against a palette entry (three-colour mode leaves the fourth entry,
// transparent black, to the caller).
template <class Error>
ColourFit assignBy(const Rgba texels[16], const bool use[16], uint32_t c0, uint32_t c1, bool three, Error error)
{
    ColourFit fit { c0, c1, {}, 0 };
    Rgba palette[4];
    paletteOf(c0, c1, three, palette);
    int entries = three ? 3 : 4;
    for (int i = 0; i < 16; ++i) {
        if (!use[i])
            continue;
        int best = 0, bestD = error(texels[i], palette[0]);
        for (int p = 1; p < entries; ++p) {
            int d = error(texels[i], palette[p]);
            if (d < bestD) {
                bestD = d;
                best = p;
            }
        }
        fit.index[i] = static_cast<uint8_t>(best);
        fit.error += bestD;
    }
    return fit;
}

ColourFit assign(const Rgba texels[16], const bool use[16], uint32_t c0, uint32_t c1, bool three)
{
    return assignBy(texels, use, c0, c1, three, distance);
}

// As `assign`, but each texel's error is the square of its largest channel's change: what a
// texel shows as moved, so a step that trades one channel's large move for two small ones wins.
ColourFit assignLargest(const Rgba texels[16], const bool use[16], uint32_t c0, uint32_t c1, bool three)
{
    return assignBy(texels, use, c0, c1, three, [](const Rgba& texel, const Rgba& entry) {
        int worst = 0;
        for (int c = 0; c < 3; ++c)
            worst = std::max(worst, std::abs(texel[c] - entry[c]));
        return worst * worst * 16 + distance(texel, entry);
    });
}

// Least-squares endpoints for the fit's indices, rounded to 565.
ColourFit refine(const Rgba texels[16], const bool use[16], const ColourFit& fit, bool three)
{
    static constexpr double W4[4] = { 1.0, 0.0, 2.0 / 3, 1.0 / 3 }, W3[3] = { 1.0, 0.0, 0.5 };
    double aa = 0, ab = 0, bb = 0, ax[3] = {}, bx[3] = {};
    for (int i = 0; i < 16; ++i) {
        if (!use[i])
            continue;
        double w = three ? W3[fit.index[i]] : W4[fit.index[i]], v = 1 - w;
        aa += w * w;
        ab += w * v;
        bb += v * v;
        for (int c = 0; c < 3; ++c) {
            ax[c] += w * texels[i][c];
            bx[c] += v * texels[i][c];
        }
    }
    double det = aa * bb - ab * ab;
    if (std::abs(det) < 1e-9)
        return fit;
    double e0[3], e1[3];
    for (int c = 0; c < 3; ++c) {
        e0[c] = (ax[c] * bb - bx[c] * ab) / det;
        e1[c] = (bx[c] * aa - ax[c] * ab) / det;
    }
    return assign(texels, use, round565(e0[0], e0[1], e0[2]), round565(e1[0], e1[1], e1[2]), three);
}

// Moves each endpoint's channels one 565 step at a time while that lowers the error: the
// least-squares endpoints are rounded channel by channel, and a block of words over a
// ground often sits a step away from where rounding left it.
ColourFit nudge(const Rgba texels[16], const bool use[16], ColourFit best, bool three)
{
    static constexpr int SHIFT[3] = { 11, 5, 0 }, TOP[3] = { 31, 63, 31 };
    best = assignLargest(texels, use, best.c0, best.c1, three);
    for (int pass = 0; pass < 8 && best.error > 0; ++pass) {
        bool moved = false;
        for (int end = 0; end < 2; ++end)
            for (int ch = 0; ch < 3; ++ch)
                for (int step : { -2, -1, 1, 2 }) {
                    uint32_t c = end ? best.c1 : best.c0;
                    int v = int((c >> SHIFT[ch]) & uint32_t(TOP[ch])) + step;
                    if (v < 0 || v > TOP[ch])
                        continue;
                    c = (c & ~(uint32_t(TOP[ch]) << SHIFT[ch])) | (uint32_t(v) << SHIFT[ch]);
                    ColourFit next = assignLargest(texels, use, end ? best.c0 : c, end ? c : best.c1, three);
                    if (next.error < best.error) {
                        best = next;
                        moved = true;
                    }
                }
        if (!moved)
            break;
    }
    return best;
}

// Four-colour endpoints by trying every split of the texels, in their order along `axis`,
// into four runs (weights 1, 2/3, 1/3, 0 of the first endpoint) and solving each by least
// squares: a block of three colours (words, their shadow, the ground) whose extremes along
// the axis are not its best endpoints comes out closer than the refinement reaches.
ColourFit clusterFit(const Rgba texels[16], const bool use[16], const double axis[3])
{
    int order[16], n = 0;
    for (int i = 0; i < 16; ++i)
        if (use[i])
            order[n++] = i;
    auto along = [&](int i) { return texels[i][0] * axis[0] + texels[i][1] * axis[1] + texels[i][2] * axis[2]; };
    std::stable_sort(order, order + n, [&](int a, int b) { return along(a) > along(b); });
    double sum[17][3] = {};
    for (int k = 0; k < n; ++k)
        for (int c = 0; c < 3; ++c)
            sum[k + 1][c] = sum[k][c] + texels[order[k]][c];
    double bestScore = -1;
    double e0[3] = {}, e1[3] = {};
    for (int a = 0; a <= n; ++a)
        for (int b = a; b <= n; ++b)
            for (int c = b; c <= n; ++c) {
                double n0 = a, n1 = b - a, n2 = c - b, n3 = n - c;
                double aa = n0 + n1 * 4 / 9 + n2 / 9, bb = n3 + n2 * 4 / 9 + n1 / 9, ab = (n1 + n2) * 2 / 9;
                double det = aa * bb - ab * ab;
                if (det < 1e-9)
                    continue;
                double ax[3], bx[3], x0[3], x1[3], score = 0;
                for (int ch = 0; ch < 3; ++ch) {
                    double g0 = sum[a][ch], g1 = sum[b][ch] - sum[a][ch], g2 = sum[c][ch] - sum[b][ch], g3 = sum[n][ch] - sum[c][ch];
                    ax[ch] = g0 + g1 * 2 / 3 + g2 / 3;
                    bx[ch] = g3 + g2 * 2 / 3 + g1 / 3;
                    x0[ch] = (ax[ch] * bb - bx[ch] * ab) / det;
                    x1[ch] = (bx[ch] * aa - ax[ch] * ab) / det;
                    // The least-squares residual is the texels' energy less this.
                    score += x0[ch] * ax[ch] + x1[ch] * bx[ch];
                }
                if (score > bestScore) {
                    bestScore = score;
                    std::copy(x0, x0 + 3, e0);
                    std::copy(x1, x1 + 3, e1);
                }
            }
    if (bestScore < 0)
        return {};
    return assign(texels, use, round565(e0[0], e0[1], e0[2]), round565(e1[0], e1[1], e1[2]), false);
}

// Endpoints for the texels in `use`: a flat colour from the single-colour tables, else the
// extremes along the principal axis refined by least squares, keeping the closest.
ColourFit fitColour(const Rgba texels[16], const bool use[16], bool three, bool closer)
{
    int first = -1;
    bool flat = true;
    for (int i = 0; i < 16; ++i) {
        if (!use[i])
            continue;
        if (first < 0)
            first = i;
        else if (distance(texels[i], texels[first]) != 0)
            flat = false;
    }
    if (first < 0)
        return assign(texels, use, 0, 0, three);
    if (flat) {
        const Rgba& c = texels[first];
        const SingleColour &r = singleColour(5, three), &g = singleColour(6, three), &b = singleColour(5, three);
        uint32_t c0 = (uint32_t(r.e0[c[0]]) << 11) | (uint32_t(g.e0[c[1]]) << 5) | b.e0[c[2]];
        uint32_t c1 = (uint32_t(r.e1[c[0]]) << 11) | (uint32_t(g.e1[c[1]]) << 5) | b.e1[c[2]];
        ColourFit fit = assign(texels, use, c0, c1, three);
        ColourFit exact = assign(texels, use, round565(c[0], c[1], c[2]), round565(c[0], c[1], c[2]), three);
        return exact.error < fit.error ? exact : fit;
    }
    double mean[3] = {}, n = 0;
    Rgba lo = texels[first], hi = texels[first];
    for (int i = 0; i < 16; ++i) {
        if (!use[i])
            continue;
        n += 1;
        for (int c = 0; c < 3; ++c) {
            mean[c] += texels[i][c];
            lo[c] = std::min(lo[c], texels[i][c]);
            hi[c] = std::max(hi[c], texels[i][c]);
        }
    }
    for (double& m : mean)
        m /= n;
    double cov[6] = {};
    for (int i = 0; i < 16; ++i) {
        if (!use[i])
            continue;
        double d[3] = { texels[i][0] - mean[0], texels[i][1] - mean[1], texels[i][2] - mean[2] };
        cov[0] += d[0] * d[0];
        cov[1] += d[0] * d[1];
        cov[2] += d[0] * d[2];
        cov[3] += d[1] * d[1];
        cov[4] += d[1] * d[2];
        cov[5] += d[2] * d[2];
    }
    double axis[3] = { double(hi[0] - lo[0]), double(hi[1] - lo[1]), double(hi[2] - lo[2]) };
    for (int step = 0; step < 8; ++step) {
        double next[3] = { cov[0] * axis[0] + cov[1] * axis[1] + cov[2] * axis[2],
            cov[1] * axis[0] + cov[3] * axis[1] + cov[4] * axis[2], cov[2] * axis[0] + cov[4] * axis[1] + cov[5] * axis[2] };
        double len = std::max({ std::abs(next[0]), std::abs(next[1]), std::abs(next[2]) });
        if (len < 1e-9)
            break;
        for (int c = 0; c < 3; ++c)
            axis[c] = next[c] / len;
    }
    double tMin = 1e30, tMax = -1e30;
    for (int i = 0; i < 16; ++i) {
        if (!use[i])
            continue;
        double t = (texels[i][0] - mean[0]) * axis[0] + (texels[i][1] - mean[1]) * axis[1] + (texels[i][2] - mean[2]) * axis[2];
        tMin = std::min(tMin, t);
        tMax = std::max(tMax, t);
    }
    double len2 = axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2];
    if (len2 < 1e-12)
        len2 = 1;
    auto along = [&](double t, int c) { return mean[c] + axis[c] * t / len2; };
    ColourFit best = assign(texels, use, round565(along(tMax, 0), along(tMax, 1), along(tMax, 2)),
        round565(along(tMin, 0), along(tMin, 1), along(tMin, 2)), three);
    ColourFit box = assign(texels, use, round565(hi[0], hi[1], hi[2]), round565(lo[0], lo[1], lo[2]), three);
    if (box.error < best.error)
        best = box;
    if (!three && best.error > 0) {
        ColourFit cluster = clusterFit(texels, use, axis);
        if (cluster.error >= 0 && cluster.error < best.error)
            best = cluster;
    }
    for (int round = 0; round < 3 && best.error > 0; ++round) {
        ColourFit next = refine(texels, use, best, three);
        if (next.error >= best.error)
            break;
        best = next;
    }
    return closer ? nudge(texels, use, best, three) : best;
}

// A colour block. With `punchThrough` (DXT1) texels under half alpha become the
// transparent entry of three-colour mode; DXT5's colour block is always read in
// four-colour mode.
void encodeColour(const Rgba texels[16], uint8_t* block, bool punchThrough, bool closer)
{
    // Clear texels show no colour: they are left out of the fit (and, in DXT1, encoded clear).
    bool use[16], anyTransparent = false, anyShown = false;
    for (int i = 0; i < 16; ++i) {
        use[i] = punchThrough ? texels[i][3] >= 128 : texels[i][3] > 0;
        anyTransparent = anyTransparent || (punchThrough && !use[i]);
        anyShown = anyShown || use[i];
    }
    if (!punchThrough && !anyShown)
        std::fill(use, use + 16, true);
    ColourFit fit;
    bool three = anyTransparent;
    if (three) {
        fit = fitColour(texels, use, true, closer);
    } else {
        fit = fitColour(texels, use, false, closer);
        if (punchThrough) {
            // Three-colour mode can be closer for a block whose colours sit on a line's ends.
            ColourFit alt = fitColour(texels, use, true, closer);
            if (alt.error < fit.error) {
                fit = alt;
                three = true;
            }
        }
    }
    uint32_t c0 = fit.c0, c1 = fit.c1;
    uint8_t index[16];
    std::copy(fit.index, fit.index + 16, index);
    if (punchThrough) {
        // The decoder tells the modes apart by the endpoints' order.
        if (three ? c0 > c1 : c0 < c1) {
            std::swap(c0, c1);
            static constexpr uint8_t SWAP4[4] = { 1, 0, 3, 2 }, SWAP3[4] = { 1, 0, 2, 3 };
            for (uint8_t& i : index)
                i = three ? SWAP3[i] : SWAP4[i];
        }
        if (!three && c0 == c1)
            std::fill(index, index + 16, uint8_t(0));
        for (int i = 0; i < 16; ++i)
            if (!use[i])
                index[i] = 3;
    }
    uint32_t indices = 0;
    for (int i = 0; i < 16; ++i)
        indices |= static_cast<uint32_t>(index[i]) << (2 * i);
    block[0] = static_cast<uint8_t>(c0);
    block[1] = static_cast<uint8_t>(c0 >> 8);
    block[2] = static_cast<uint8_t>(c1);
    block[3] = static_cast<uint8_t>(c1 >> 8);
    for (int i = 0; i < 4; ++i)
        block[4 + i] = static_cast<uint8_t>(indices >> (8 * i));
}

// Picks per texel the nearest of the block's alpha levels; returns the summed error.
int alphaIndices(const Rgba texels[16], const int levels[8], uint64_t& bits)
{
    int total = 0;
    bits = 0;
    for (int i = 0; i < 16; ++i) {
        int best = 0;
        for (int l = 1; l < 8; ++l)
            if (std::abs(texels[i][3] - levels[l]) < std::abs(texels[i][3] - levels[best]))
                best = l;
        total += std::abs(texels[i][3] - levels[best]);
        bits |= static_cast<uint64_t>(best) << (3 * i);
    }
    return total;
}

// Eight levels between the extremes, or six between the inner values with exact 0 and
// 255 (anti-aliased edges over clear and solid texels), whichever is closer.
void encodeAlpha(const Rgba texels[16], uint8_t* block)
{
    int lo = 255, hi = 0, innerLo = 255, innerHi = 0;
    for (int i = 0; i < 16; ++i) {
        int a = texels[i][3];
        lo = std::min(lo, a);
        hi = std::max(hi, a);
        if (a != 0 && a != 255) {
            innerLo = std::min(innerLo, a);
            innerHi = std::max(innerHi, a);
        }
    }
    if (innerLo > innerHi)
        innerLo = innerHi = lo == hi ? lo : 0;
    int six[8] = { innerLo, innerHi };
    for (int i = 1; i < 5; ++i)
        six[i + 1] = ((5 - i) * innerLo + i * innerHi + 2) / 5;
    six[6] = 0;
    six[7] = 255;
    uint64_t bits = 0;
    int error = alphaIndices(texels, six, bits);
    int a0 = innerLo, a1 = innerHi;
    if (hi > lo && error > 0) {
        int eight[8] = { hi, lo };
        for (int i = 1; i < 7; ++i)
            eight[i + 1] = ((7 - i) * hi + i * lo + 3) / 7;
        uint64_t other = 0;
        if (alphaIndices(texels, eight, other) < error) {
            bits = other;
            a0 = hi;
            a1 = lo;
        }
    }
    block[0] = static_cast<uint8_t>(a0);
    block[1] = static_cast<uint8_t>(a1);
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

std::vector<uint8_t> S3tc::encodeDxt1(const uint8_t* rgba, int width, int height, bool closer)
{
    return encode(rgba, width, height, 8, [closer](const Rgba* texels, uint8_t* block) { encodeColour(texels, block, true, closer); });
}

std::vector<uint8_t> S3tc::encodeDxt5(const uint8_t* rgba, int width, int height, bool closer)
{
    return encode(rgba, width, height, 16, [closer](const Rgba* texels, uint8_t* block) {
        encodeAlpha(texels, block);
        encodeColour(texels, block + 8, false, closer);
    });
}

}
