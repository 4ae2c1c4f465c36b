/*
 * Reads the art table of a manifest into a Theme and paints atlas regions from it with plain
 * shapes and text. The reader checks each value before storing it and throws std::invalid_argument
 * with the offending row or name. To paint, a region's name, size and atlas name settle its kind
 * and caption, and a short-lived painter bound to one box of the canvas draws that kind's look.
 * Captions that get drawn are reported back through the caller's list of boxes, with their ink.
 * Colours are 0xAARRGGBB throughout, and name hashes choose hues, so a name keeps its colour from
 * run to run.
 */
#include "Theme.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <stdexcept>

#include "AtlasWriter.h"
#include "Canvas.h"
#include "GlyphRenderer.h"

namespace respack {

namespace {

// The one table behind both directions: kindNamed reads it by text and nameOf by value, so a new
// Kind needs a row here to be usable from a manifest.
constexpr std::pair<const char*, Kind> KINDS[] = {
    { "button", Kind::Button }, { "panel", Kind::Panel }, { "paper", Kind::Paper }, { "mid", Kind::Mid }, { "icon", Kind::Icon },
    { "portrait", Kind::Portrait }, { "text", Kind::Text }, { "bar", Kind::Bar }, { "mask", Kind::Mask }, { "tab", Kind::Tab },
    { "badge", Kind::Badge }, { "digit", Kind::Digit }, { "effect", Kind::Effect },
    { "ornament", Kind::Ornament }, { "check", Kind::Check },
};

std::string lower(std::string s)
{
    // The detour through unsigned char is needed because std::tolower is undefined for negative
    // values, which UTF-8 bytes become where char is signed.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Empty pieces are kept, so "a__b" gives "a", "" and "b", and an empty name gives one empty piece;
// the result is never an empty list.
std::vector<std::string> parts(const std::string& name)
{
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t cut = name.find('_', start);
        out.push_back(name.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
        if (cut == std::string::npos)
            return out;
        start = cut + 1;
    }
}

enum class State { Normal, Pressed, Disabled };

// Compares whole pieces between underscores, so "btn_on" is pressed but "button", which merely
// ends in those letters, is not. The one looser test is the "downskin" ending, which also catches
// names such as "btnDownSkin".
State stateOf(const std::string& name)
{
    static const std::set<std::string> pressed { "down", "downskin", "click", "clicked", "press", "pressed", "select", "selected", "on" };
    static const std::set<std::string> disabled { "disabled", "disable", "gray", "grey" };
    State state = State::Normal;
    for (const std::string& p : parts(lower(name))) {
        // Returns at once while a pressed piece is only remembered, so disabled wins in either
        // order: "btn_down_gray" is Disabled.
        if (disabled.count(p))
            return State::Disabled;
        if (pressed.count(p) || p.ends_with("downskin"))
            state = State::Pressed;
    }
    return state;
}

// Blends the three colour channels and keeps the alpha of `a`. `bShare` must lie between 0 (all
// `a`) and 256 (all `b`), or a channel would spill into its neighbours. A channel of 200 mixed
// with black at 72 becomes 200 * 184 / 256 = 143.
uint32_t mix(uint32_t a, uint32_t b, int bShare /* of 256 */)
{
    auto channel = [&](int shift) {
        int ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        return static_cast<uint32_t>((ca * (256 - bShare) + cb * bShare) / 256) << shift;
    };
    return (a & 0xFF000000u) | channel(16) | channel(8) | channel(0);
}

// Replaces the alpha rather than scaling it. `alpha` must be 0 to 255, since higher bits are
// shifted out and 256 would come out as fully clear.
uint32_t withAlpha(uint32_t c, int alpha) { return (c & 0x00FFFFFFu) | static_cast<uint32_t>(alpha) << 24; }

// The label look: a box of a colour derived from the name, the name written on it, the
// slice lines of a scalable skin in yellow.
uint32_t labelColour(const std::string& name)
{
    uint32_t h = AtlasWriter::nameHash(name);
    // Mid-tone colours so that both the dark frame and the white name stay readable.
    int r = 70 + static_cast<int>(h & 0x7F);
    // Each channel takes seven bits from its own byte of the hash, so it lands between 70 and 197.
    int g = 70 + static_cast<int>((h >> 8) & 0x7F);
    int b = 70 + static_cast<int>((h >> 16) & 0x7F);
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

// The name cut after "_" into `lines` pieces of about equal length (fewer when it has
// fewer "_").
std::vector<std::string> splitName(const std::string& name, int lines)
{
    std::vector<std::string> out;
    if (lines == 1)
        return { name };
    size_t start = 0;
    for (int k = 1; k < lines; ++k) {
        // The ideal cut is an even share of what is still left, counted again after each cut. For
        // "ab_cd_ef" in two lines the target is 8 / 2 = 4; the underscore at 5 is nearer than the
        // one at 2, giving "ab_cd_" and "ef".
        size_t target = start + (name.size() - start) / static_cast<size_t>(lines - k + 1);
        size_t best = std::string::npos;
        for (size_t i = start; i < name.size(); ++i) {
            // Distances are taken as larger minus smaller because size_t would wrap below zero.
            // The strict comparison leaves a tie with the earlier underscore.
            if (name[i] == '_' && (best == std::string::npos || (i > target ? i - target : target - i) < (best > target ? best - target : target - best)))
                best = i;
        }
        // With no underscore left, or only one at the very end, the pieces so far are returned
        // without the rest of the name. The result is therefore usable only when its size equals
        // `lines`, which drawLabelled checks.
        if (best == std::string::npos || best + 1 >= name.size())
            return out;
        out.push_back(name.substr(start, best + 1 - start));
        start = best + 1;
    }
    out.push_back(name.substr(start));
    return out;
}

void drawLabelled(Canvas& canvas, const RegionSpec& r, int x, int y, const GlyphRenderer& glyphs)
{
    // Holds the slice lines and the text to this region's rectangle. Both ways out of the function
    // must clear the clip again.
    canvas.setClip(x, y, r.width, r.height);
    canvas.fillRect(x, y, r.width, r.height, labelColour(r.name));
    int frame = std::min(r.width, r.height) >= 24 ? 2 : 1;
    canvas.strokeRect(x, y, r.width, r.height, 0xFF202020, frame);
    const uint32_t sliceColour = 0xFFFFE000;
    // The grid is the x, y, width and height of the stretching centre. For 10, 12, 30, 20 the
    // vertical lines fall at 10 and 40 and the horizontal ones at 12 and 32.
    if (r.grid.size() == 4) {
        canvas.vLine(x + r.grid[0], y, r.height, sliceColour);
        canvas.vLine(x + r.grid[0] + r.grid[2], y, r.height, sliceColour);
        canvas.hLine(x, y + r.grid[1], r.width, sliceColour);
        canvas.hLine(x, y + r.grid[1] + r.grid[3], r.width, sliceColour);
    }
    // Two numbers give the start and length of the stretching middle along the longer side; a
    // square counts as horizontal.
    if (r.slice3.size() == 2) {
        bool horizontal = r.width >= r.height;
        int a = r.slice3[0], b = r.slice3[0] + r.slice3[1];
        if (horizontal) {
            canvas.vLine(x + a, y, r.height, sliceColour);
            canvas.vLine(x + b, y, r.height, sliceColour);
        } else {
            canvas.hLine(x, y + a, r.width, sliceColour);
            canvas.hLine(x, y + b, r.width, sliceColour);
        }
    }
    // The name, as large as fits (at most 28 pixels), centred; a long name breaks after its
    // "_" onto up to three lines; too small a region keeps only its colour.
    int inner = r.width - 2 * frame - 2;
    int innerHeight = r.height - 2 * frame - 2;
    // Fewer lines win over larger letters: a name that fits on one line at 7 pixels is never
    // broken. For a region 30 high with a frame of 2, the inner height is 24, so the search starts
    // at 24, 12 and 8 pixels for one, two and three lines.
    for (int lines = 1; lines <= 3; ++lines) {
        std::vector<std::string> pieces = splitName(r.name, lines);
        if (static_cast<int>(pieces.size()) != lines)
            break;
        for (int size = std::min(28, innerHeight / lines); size >= (lines == 1 ? 7 : 8); --size) {
            int asc = glyphs.ascender(size), desc = glyphs.descender(size);
            int lineHeight = asc + desc;
            // Lets the block overrun the inner height by one descent, so the tails of the last
            // line do not force a smaller size.
            if (lineHeight * lines > innerHeight + desc)
                continue;
            bool fits = true;
            for (const std::string& p : pieces)
                fits = fits && glyphs.textWidth(p, size) <= inner;
            if (!fits)
                continue;
            int top = y + (r.height - lineHeight * lines) / 2;
            for (int k = 0; k < lines; ++k) {
                int w = glyphs.textWidth(pieces[k], size);
                int tx = x + (r.width - w) / 2;
                int baseline = top + k * lineHeight + asc;
                // The shadow goes down first, one pixel right and below, so that the white letters
                // cover it.
                glyphs.draw(canvas, tx + 1, baseline + 1, pieces[k], size, 0xC0000000);
                glyphs.draw(canvas, tx, baseline, pieces[k], size, 0xFFFFFFFF);
            }
            canvas.clearClip();
            return;
        }
    }
    canvas.clearClip();
}

// Draws one look into the box x, y, w, h, given in canvas pixels, which may be smaller than the
// region or be an inset of it. `r` serves for its name. The members are mostly references, so a
// Painter must not outlive the draw call that makes it.
struct Painter {
    Canvas& canvas;
    const Theme& theme;
    const Palette& p;
    const GlyphRenderer& glyphs;
    const RegionSpec& r;
    int x, y, w, h;
    uint32_t accent;
    std::vector<CaptionBox>& boxes;

    // The caption centred in the box, as large as fits up to `maxSize`, with a dark shadow
    // so it reads on any ground; nothing when even 8 pixels do not fit.
    void caption(const std::string& text, int bx, int by, int bw, int bh, int maxSize, uint32_t ink, bool shadow = true)
    {
        if (text.empty() || bw < 6 || bh < 8)
            return;
        for (int size = std::min(maxSize, bh); size >= 8; --size) {
            int asc = glyphs.ascender(size), desc = glyphs.descender(size);
            int tw = glyphs.textWidth(text, size);
            // Half a descent of overrun is allowed in height, and one pixel of width is kept for
            // the shadow. With bh 20, an ascent of 17 and a descent of 5 make 22, which just
            // passes against 20 + 2, and `top` then lies one pixel above `by`.
            if (asc + desc > bh + desc / 2 || tw + 1 > bw)
                continue;
            int tx = bx + (bw - tw) / 2;
            int top = by + (bh - asc - desc) / 2;
            int baseline = top + asc;
            if (shadow)
                glyphs.draw(canvas, tx + 1, baseline + 1, text, size, withAlpha(p.inkShadow, 0xC0));
            glyphs.draw(canvas, tx, baseline, text, size, ink);
            // Reports the rectangle the words cover, one pixel larger to the right and below for
            // the shadow and cut to the painter's own box. Words that fall wholly outside it are
            // not reported. The box and the ink travel along with it.
            int cx0 = std::max(tx, x), cy0 = std::max(top, y);
            int cx1 = std::min(tx + tw + 1, x + w), cy1 = std::min(top + asc + desc + 1, y + h);
            if (cx1 > cx0 && cy1 > cy0)
                boxes.push_back({ r.name, cx0, cy0, cx1 - cx0, cy1 - cy0, x, y, w, h, ink });
            return;
        }
    }

    // Words set one character under another, as a tall name picture carries them.
    void column(const std::string& text, int bx, int by, int bw, int bh, uint32_t ink)
    {
        std::vector<std::string> chars;
        for (size_t i = 0; i < text.size();) {
            // Reads the length of a UTF-8 character from its first byte, so that a multi-byte
            // character is not split across rows. A character cut off at the end of the text is
            // taken as it is, because substr stops there and the step ends the loop.
            size_t n = 1;
            unsigned char c = static_cast<unsigned char>(text[i]);
            if (c >= 0xF0)
                n = 4;
            else if (c >= 0xE0)
                n = 3;
            else if (c >= 0xC0)
                n = 2;
            chars.push_back(text.substr(i, n));
            i += n;
        }
        // Also keeps the division by the number of characters below from being one by zero.
        if (chars.empty())
            return;
        // Starts from an even share of the height: 60 pixels for four characters begin at 15. It
        // then shrinks until the widest character and the stacked line heights both fit, and draws
        // nothing below 8.
        for (int size = std::min(bw, bh / static_cast<int>(chars.size())); size >= 8; --size) {
            int asc = glyphs.ascender(size), desc = glyphs.descender(size), line = asc + desc;
            int widest = 0;
            for (const std::string& ch : chars)
                widest = std::max(widest, glyphs.textWidth(ch, size));
            if (widest + 1 > bw || line * static_cast<int>(chars.size()) > bh)
                continue;
            int top = by + (bh - line * static_cast<int>(chars.size())) / 2;
            for (size_t k = 0; k < chars.size(); ++k) {
                int tx = bx + (bw - glyphs.textWidth(chars[k], size)) / 2, baseline = top + static_cast<int>(k) * line + asc;
                glyphs.draw(canvas, tx + 1, baseline + 1, chars[k], size, withAlpha(p.inkShadow, 0xC0));
                glyphs.draw(canvas, tx, baseline, chars[k], size, ink);
            }
            // The reported box is as wide as the widest character, since narrower ones are centred
            // within that width.
            int cx0 = std::max(bx + (bw - widest) / 2, x), cy0 = std::max(top, y);
            int cx1 = std::min(bx + (bw + widest) / 2 + 1, x + w), cy1 = std::min(top + line * static_cast<int>(chars.size()) + 1, y + h);
            if (cx1 > cx0 && cy1 > cy0)
                boxes.push_back({ r.name, cx0, cy0, cx1 - cx0, cy1 - cy0, x, y, w, h, ink });
            return;
        }
    }

    // A fifth of the shorter side, at least 1 and at most `limit`: 40 gives 8, and 3 gives 1.
    // `limit` must not be below 1, because std::clamp needs its bounds in order.
    int radiusFor(int limit) const { return std::clamp(std::min(w, h) / 5, 1, limit); }

    // Fills the whole box dark and lays a smaller face over it, so the uncovered edge becomes the
    // rim. The state then alters the face colour, the bevel, the gloss, the ink and the place of
    // the words.
    void button(const std::string& text, State state)
    {
        int radius = radiusFor(10);
        int edge = std::min(w, h) >= 32 ? 2 : 1;
        uint32_t face = state == State::Disabled ? p.disabled : accent;
        if (state == State::Pressed)
            face = mix(face, 0xFF000000, 72);
        canvas.fillRoundRect(x, y, w, h, radius, p.buttonDark);
        canvas.fillRoundRect(x + edge, y + edge, w - 2 * edge, h - 2 * edge, std::max(1, radius - edge), face);
        uint32_t light = mix(face, 0xFFFFFFFF, 80), dark = mix(face, 0xFF000000, 96);
        int inset = edge + radius / 2;
        int band = std::max(1, edge);
        // The bevel bands start past part of the rounded corners. The test drops them on a button
        // too small to hold both, where their width would reach zero or the two would crowd each
        // other.
        if (w > 2 * inset && h > 4 * band) {
            // Light above and dark below reads as raised; swapping them for the pressed state
            // makes the same shape look sunk.
            canvas.fillRect(x + inset, y + edge, w - 2 * inset, band, state == State::Pressed ? dark : light);
            canvas.fillRect(x + inset, y + h - edge - band, w - 2 * inset, band, state == State::Pressed ? light : dark);
        }
        // A faint gloss over the upper third, for the normal state only. On a button 40 high with
        // edge and band of 2 it starts 4 pixels down and is 36 / 3 - 2 = 10 high.
        if (state == State::Normal && h >= 16)
            canvas.fillRect(x + inset, y + edge + band, w - 2 * inset, (h - 2 * edge) / 3 - band, 0x14FFFFFF);
        // A pressed button's words move one pixel right and down with the face.
        int shift = state == State::Pressed ? 1 : 0;
        uint32_t ink = state == State::Disabled ? 0xFFB8B8B8 : p.ink;
        caption(text, x + edge + 2 + shift, y + edge + 1 + shift, w - 2 * edge - 4, h - 2 * edge - 2, std::min(28, h * 3 / 5), ink);
    }

    // Same layering as the button: the edge colour fills the box and the fill covers all but the
    // rim. Draw uses it both for whole regions and for the grounds inset in them.
    void panel(uint32_t fill, uint32_t edgeColour, uint32_t lightLine)
    {
        int radius = std::min(6, std::min(w, h) / 4);
        int edge = std::min(w, h) >= 24 ? 2 : 1;
        canvas.fillRoundRect(x, y, w, h, radius, edgeColour);
        canvas.fillRoundRect(x + edge, y + edge, w - 2 * edge, h - 2 * edge, std::max(0, radius - edge), fill);
        // A thin inner line a few pixels in, inside the corners a scale-9 skin keeps.
        int in = edge + std::min(4, std::min(w, h) / 8);
        // Skipped when the shorter side is under 24. A panel 40 by 40 has an edge of 2 and an
        // offset of min(4, 5), so its line runs 6 pixels in.
        if (w > 2 * in + 2 && h > 2 * in + 2 && std::min(w, h) >= 24)
            canvas.strokeRect(x + in, y + in, w - 2 * in, h - 2 * in, lightLine, 1);
    }

    // N five-pointed stars in a row, as a grade of N stars shows them.
    void stars(int count)
    {
        // A star is as large as the height or an equal share of the width allows, whichever is
        // less. In a box 100 by 30, three stars are 30 each; the row of 90 starts 5 pixels in,
        // with centres at 20, 50 and 80.
        const double size = std::min(static_cast<double>(h), static_cast<double>(w) / count);
        const double outer = size * 0.48, inner = outer * 0.4;
        const uint32_t gold = 0xFFF2C230, rim = 0xFF8A5A10;
        for (int k = 0; k < count; ++k) {
            // The small push downwards balances the shape, as a star standing on two points
            // reaches further above its centre than below.
            double cx = x + (w - size * count) / 2 + size * (k + 0.5), cy = y + h / 2.0 + outer * 0.1;
            std::vector<std::pair<double, double>> points;
            for (int i = 0; i < 10; ++i) {
                // Ten corners, 36 degrees apart, alternate between the outer and inner radius. The
                // first lies straight up, because y grows downwards here.
                double a = -M_PI / 2 + i * M_PI / 5, rad = i % 2 ? inner : outer;
                points.emplace_back(cx + rad * std::cos(a), cy + rad * std::sin(a));
            }
            // Even-odd test: counts how many edges a ray to the right of the point crosses, with
            // the star scaled about its centre by `grow`. The bindings are copies, so scaling
            // leaves `points` alone. The division cannot meet a zero, since an edge is used only
            // when its ends lie on different sides of py.
            auto inside = [&](double px, double py, double grow) {
                bool in = false;
                for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                    auto [xi, yi] = points[i];
                    auto [xj, yj] = points[j];
                    xi = cx + (xi - cx) * grow, yi = cy + (yi - cy) * grow, xj = cx + (xj - cx) * grow, yj = cy + (yj - cy) * grow;
                    if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi)
                        in = !in;
                }
                return in;
            };
            for (int py = static_cast<int>(cy - outer - 1); py <= static_cast<int>(cy + outer + 1); ++py)
                for (int px = static_cast<int>(cx - outer - 1); px <= static_cast<int>(cx + outer + 1); ++px) {
                    // Samples at the pixel's centre. The star at 0.78 is tried first and painted
                    // gold, so what remains up to full size becomes the rim.
                    if (inside(px + 0.5, py + 0.5, 0.78))
                        canvas.blend(px, py, gold, 255);
                    else if (inside(px + 0.5, py + 0.5, 1.0))
                        canvas.blend(px, py, rim, 255);
                }
        }
    }

    void icon(const std::string& text)
    {
        // Names are tried in lower case: "star" alone gives one star, and a name ending in "star"
        // and a digit gives that many, so "hero_star3" shows three. The digit form needs at least
        // one character in front. These return before any caption is drawn.
        if (std::string n = lower(r.name); n == "star") {
            stars(1);
            return;
        } else if (n.size() > 5 && n.compare(n.size() - 5, 4, "star") == 0 && std::isdigit(static_cast<unsigned char>(n.back()))) {
            stars(n.back() - '0');
            return;
        }
        // Hashing the short form gives the skins of one icon the same hue: "icon_sword" and
        // "icon_sword_down" both shorten to "sword". The modulo needs a non-empty accent list, and
        // fromManifest refuses an empty one.
        uint32_t hue = p.accents[AtlasWriter::nameHash(Theme::shortForm(r.name)) % p.accents.size()];
        uint32_t rim = mix(hue, 0xFFFFFFFF, 110);
        // A box longer than 4 to 3 either way becomes a pill: 80 by 60 is still round (240 against
        // 240), 81 by 60 is not. A tall pill stacks its characters, a wide one sets them in a row.
        if (w * 3 > h * 4 || h * 3 > w * 4) {
            int radius = std::min(w, h) / 2;
            canvas.fillRoundRect(x, y, w, h, radius, rim);
            canvas.fillRoundRect(x + 2, y + 2, w - 4, h - 4, std::max(0, radius - 2), hue);
            if (h > w)
                column(text, x + 2, y + radius / 2, w - 4, h - radius, p.ink);
            else
                caption(text, x + radius / 2, y + 2, w - radius, h - 4, h * 2 / 3, p.ink);
            return;
        }
        double cx = x + w / 2.0, cy = y + h / 2.0, rad = std::min(w, h) / 2.0 - 1;
        std::string n = lower(r.name);
        bool shield = n.find("define") != std::string::npos || n.find("gedang") != std::string::npos || n.find("fang") != std::string::npos;
        if (shield) {
            // The shield is a rounded block over an ellipse. The block runs from 0.9 of the radius
            // above the centre to just below it, and the ellipse forms the curved foot. Both are
            // drawn in the rim colour first and again 2 pixels smaller in the hue.
            int sw = static_cast<int>(rad * 1.6), top = static_cast<int>(cy - rad * 0.9);
            canvas.fillRoundRect(static_cast<int>(cx - sw / 2.0), top, sw, static_cast<int>(rad), std::max(1, sw / 8), rim);
            canvas.fillEllipse(cx, cy, sw / 2.0, rad * 0.9, rim);
            canvas.fillRoundRect(static_cast<int>(cx - sw / 2.0) + 2, top + 2, sw - 4, static_cast<int>(rad) - 2, std::max(1, sw / 8 - 2), hue);
            canvas.fillEllipse(cx, cy, sw / 2.0 - 2, rad * 0.9 - 2, hue);
        } else {
            canvas.fillEllipse(cx, cy, rad, rad, rim);
            canvas.fillEllipse(cx, cy, rad - std::max(1.5, rad / 10), rad - std::max(1.5, rad / 10), hue);
        }
        // A square with sides of 1.3 radii has its corners about 0.92 radii from the centre, so
        // the caption box stays inside the circle.
        int box = static_cast<int>(rad * 1.3);
        caption(text, static_cast<int>(cx - box / 2.0), static_cast<int>(cy - box / 2.0), box, box, box, p.ink);
    }

    void portrait()
    {
        int grade = 0;
        // The last digit in the name wins, so "head12" has grade 2. Without a digit the grade
        // stays 0 and shares the first rim colour with grade 1; grades past the end of the list
        // wrap round.
        for (char c : r.name) {
            if (std::isdigit(static_cast<unsigned char>(c)))
                grade = c - '0';
        }
        uint32_t rim = p.grades[static_cast<size_t>(std::max(0, grade - 1)) % p.grades.size()];
        int radius = radiusFor(8);
        int edge = std::max(2, std::min(w, h) / 24);
        canvas.fillRoundRect(x, y, w, h, radius, rim);
        canvas.fillRoundRect(x + edge, y + edge, w - 2 * edge, h - 2 * edge, std::max(0, radius - edge), mix(p.panel, accent, 64));
        // The shoulders are meant to be cut by the frame: in a box 100 by 100 their ellipse is
        // centred at 98 and reaches down to 132. The tighter clip keeps them off the rim.
        canvas.setClip(x + edge, y + edge, w - 2 * edge, h - 2 * edge);
        double cx = x + w / 2.0, s = std::min(w, h);
        canvas.fillEllipse(cx, y + h * 0.40, s * 0.19, s * 0.21, p.silhouette);
        canvas.fillEllipse(cx, y + h * 0.40 + s * 0.58, s * 0.38, s * 0.34, p.silhouette);
        canvas.clearClip();
    }

    void bar()
    {
        std::string n = lower(r.name);
        // These are matched anywhere in the name, apart from "tiao", which must be the whole name.
        // The track is decided before the fill colour, so a name with both "xue" and "bg" is drawn
        // as a track.
        bool track = n.find("bg") != std::string::npos || n.find("di") != std::string::npos || n.find("track") != std::string::npos
            || n.find("kuang") != std::string::npos || n == "tiao";
        int radius = std::min(w, h) / 2;
        if (track) {
            canvas.fillRoundRect(x, y, w, h, radius, p.panelEdge);
            canvas.fillRoundRect(x + 1, y + 1, w - 2, h - 2, std::max(0, radius - 1), p.track);
            return;
        }
        // Hit points red, mana blue, anything else the palette's fill: each far from the track and
        // dark enough for the white figures written over it.
        uint32_t fill = n.find("xue") != std::string::npos || n.find("_hp") != std::string::npos ? 0xFFC62F35
            : n.find("qihai") != std::string::npos || n.find("_mp") != std::string::npos         ? 0xFF2A62C0
                                                                                               : p.fill;
        canvas.fillRoundRect(x, y, w, h, radius, fill);
        // The highlight runs only between the rounded ends, so it does not stick out at the
        // corners.
        if (h >= 6)
            canvas.fillRect(x + radius, y + 1, w - 2 * radius, std::max(1, h / 6), mix(fill, 0xFFFFFFFF, 64));
    }

    // A frame laid over a bar: its rim and a gloss only, the window clear so the fill shows.
    void mask()
    {
        // Only the rim and a translucent strip along the top are painted; the rest of the box is
        // left as it was, which is what lets a bar show through.
        int edge = std::min(w, h) >= 12 ? 2 : 1;
        canvas.strokeRect(x, y, w, h, p.panelEdge, edge);
        if (h > 2 * edge + 4)
            canvas.fillRect(x + edge, y + edge, w - 2 * edge, std::max(1, (h - 2 * edge) / 5), withAlpha(0xFFFFFFFF, 0x38));
    }

    void tab(const std::string& text, State state)
    {
        int radius = radiusFor(8);
        // Only Pressed has a look of its own here, so a disabled tab is drawn like a normal one.
        uint32_t face = state == State::Pressed ? mix(accent, 0xFFFFFFFF, 40) : mix(p.panelLight, accent, 96);
        canvas.fillRoundRect(x, y, w, h, radius, p.panelEdge);
        // Squares off the two lower corners that the rounded fill left, so the tab stands flush on
        // what lies below. The face gets the same strip, and it is h - 1 high from y + 1, so it
        // reaches the bottom edge without a rim there.
        canvas.fillRect(x, y + h - radius, w, radius, p.panelEdge);
        canvas.fillRoundRect(x + 1, y + 1, w - 2, h - 1, std::max(0, radius - 1), face);
        canvas.fillRect(x + 1, y + h - radius, w - 2, radius, face);
        // The chosen tab is also underlined, between the corners and in the ink colour.
        if (state == State::Pressed && h >= 8)
            canvas.fillRect(x + radius, y + h - 3, w - 2 * radius, 2, p.ink);
        caption(text, x + 3, y + 2, w - 6, h - 4, std::min(24, h * 3 / 5), p.ink);
    }

    void badge(const std::string& text)
    {
        // The short form is compared, so "icon_new" is seen as "new"; anything not listed takes
        // the palette's badge colour.
        std::string n = lower(Theme::shortForm(r.name));
        uint32_t colour = n == "tuijian" ? 0xFF2E7D32 : n == "weihu" ? 0xFF5F6670 : n == "xin" || n == "new" ? 0xFFA84A14 : p.badge;
        int radius = std::min(w, h) / 2;
        canvas.fillRoundRect(x, y, w, h, radius, mix(colour, 0xFFFFFFFF, 90));
        canvas.fillRoundRect(x + 1, y + 1, w - 2, h - 2, std::max(0, radius - 1), colour);
        caption(text, x + radius / 2 + 1, y + 1, w - radius - 2, h - 2, h - 4, 0xFFFFFFFF, false);
    }

    void digit()
    {
        std::string n = lower(r.name);
        // Draws the last character of the name, not a caption from the table. The name must not be
        // empty, or substr would throw std::out_of_range.
        std::string glyph = r.name.substr(r.name.size() - 1);
        // rfind with position 0 tests for a prefix. The dark "hei" digits are also the ones drawn
        // without a shadow.
        uint32_t ink = n.rfind("hei", 0) == 0 ? 0xFF15110C : n.rfind("red", 0) == 0 ? 0xFFFF5A4F : 0xFFFFD54F;
        caption(glyph, x, y, w, h, h, ink, n.rfind("hei", 0) != 0);
    }

    // A faint flourish a panel's corner carries: thin rings about the corner, no frame or
    // ground, so the panel and what lies on it show through. The rings stop short of the
    // corner's two edges, where the panel's own rim runs.
    void ornament()
    {
        uint32_t line = withAlpha(p.paperEdge, 0x48);
        const double corner = std::min(w, h);
        const int rim = std::max(2, std::min(w, h) / 12);
        for (int py = y; py < y + h - rim; ++py) {
            for (int px = x; px < x + w - rim; ++px) {
                // Distance from the pixel's centre to the lower right corner of the box, about
                // which the rings are centred.
                double d = std::hypot(x + w - 0.5 - px, y + h - 0.5 - py);
                for (double ring : { corner * 0.35, corner * 0.6, corner * 0.85 }) {
                    double off = std::abs(d - ring);
                    // Softens each ring: full strength within half a pixel of its line, fading to
                    // nothing at 1.5. One pixel off gives 255 * 0.5 = 127.
                    if (off < 1.5)
                        canvas.blend(px, py, line, static_cast<int>(255 * std::min(1.0, 1.5 - off)));
                }
            }
        }
    }

    // A check box's two pictures: the empty box, and the tick laid over it when chosen (its
    // name says "selected", or it is the second of a "_0" / "_1" pair).
    void check()
    {
        std::string n = lower(r.name);
        bool tick = n.find("selected") != std::string::npos || (n.size() > 2 && n.compare(n.size() - 2, 2, "_1") == 0);
        if (!tick) {
            // A box that cannot be ticked is greyed.
            bool off = n.find("disabled") != std::string::npos;
            // For a box 40 by 40 the edge is 3, the side 38 and the outer radius 4, so the inner
            // radius is 4 - 3 = 1. The side leaves a pixel free all round.
            int edge = std::max(2, std::min(w, h) / 12);
            int side = std::min(w, h) - 2;
            int bx0 = x + (w - side) / 2, by0 = y + (h - side) / 2;
            canvas.fillRoundRect(bx0, by0, side, side, std::max(1, side / 8), off ? p.disabled : p.paperEdge);
            canvas.fillRoundRect(bx0 + edge, by0 + edge, side - 2 * edge, side - 2 * edge, std::max(0, side / 8 - edge),
                off ? mix(p.disabled, 0xFFFFFFFF, 96) : p.paper);
            return;
        }
        // A bold green tick with a dark rim, read on the box and on any ground around it.
        const double s = std::min(w, h);
        const double ox = x + (w - s) / 2, oy = y + (h - s) / 2;
        // The tick's corners as shares of a centred square: a short stroke falls from `a` to `b`
        // and a long one rises from `b` to `c`.
        const std::pair<double, double> a { ox + s * 0.18, oy + s * 0.52 }, b { ox + s * 0.42, oy + s * 0.76 }, c { ox + s * 0.84, oy + s * 0.22 };
        auto distance = [](double px, double py, std::pair<double, double> p0, std::pair<double, double> p1) {
            double dx = p1.first - p0.first, dy = p1.second - p0.second;
            // `t` is the nearest place along the stroke, from 0 at one end to 1 at the other.
            // Clamping it measures from the end point beyond either end, which rounds the ends of
            // the tick.
            double t = std::clamp(((px - p0.first) * dx + (py - p0.second) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
            return std::hypot(px - p0.first - t * dx, py - p0.second - t * dy);
        };
        const double half = std::max(1.5, s * 0.09), rimWidth = std::max(1.0, s * 0.04);
        for (int py = y; py < y + h; ++py)
            for (int px = x; px < x + w; ++px) {
                // The nearer of the two strokes decides. With s = 40 the green reaches 3.6 pixels
                // from the line and the dark rim another 1.6, fading over its last half pixel.
                double d = std::min(distance(px + 0.5, py + 0.5, a, b), distance(px + 0.5, py + 0.5, b, c));
                if (d <= half)
                    canvas.blend(px, py, 0xFF3FBF4A, 255);
                else if (d <= half + rimWidth)
                    canvas.blend(px, py, 0xFF10301A, static_cast<int>(255 * std::min(1.0, half + rimWidth - d + 0.5)));
            }
    }

    void effect()
    {
        // Translucent layers from the wide glow to the narrow rays: they add up towards the
        // centre, and the two thin white ellipses cross there as a sparkle.
        double cx = x + w / 2.0, cy = y + h / 2.0, rad = std::min(w, h) / 2.0 - 1;
        uint32_t glow = mix(accent, 0xFFFFFFFF, 150);
        canvas.fillEllipse(cx, cy, rad, rad, withAlpha(glow, 0x50));
        canvas.fillEllipse(cx, cy, rad * 0.6, rad * 0.6, withAlpha(glow, 0x90));
        canvas.fillEllipse(cx, cy, rad * 0.95, rad * 0.16, withAlpha(0xFFFFFFFF, 0xB0));
        canvas.fillEllipse(cx, cy, rad * 0.16, rad * 0.95, withAlpha(0xFFFFFFFF, 0xB0));
    }
};

}

// The text must match exactly, case included. It throws for an unknown name, and fromManifest
// catches that to add which row or override was at fault.
Kind Theme::kindNamed(const std::string& name)
{
    for (const auto& [text, kind] : KINDS) {
        if (name == text)
            return kind;
    }
    throw std::invalid_argument("unknown kind \"" + name + "\"");
}

const char* Theme::nameOf(Kind kind)
{
    for (const auto& [text, k] : KINDS) {
        if (k == kind)
            return text;
    }
    return "?";
}

// The whole name must match, with case. '?' stands for exactly one byte and '*' for any run, even
// an empty one.
bool Theme::matches(const std::string& pattern, const std::string& name)
{
    // Iterative glob: on a mismatch, the last '*' takes one more character.
    size_t p = 0, n = 0, star = std::string::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // Remembers where the star stands and where its run began, and first tries the star as
            // empty.
            star = p++;
            mark = n;
        } else if (star != std::string::npos) {
            // For "*_on" against "a_b_on", the first underscore matches but "b" is not "o". The
            // star then takes "a_", then "a_b", and the rest matches.
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    // The name is used up, so what is left of the pattern may only be stars, which can match
    // nothing.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

// Starts from the default theme and replaces only what the manifest gives; with no art at all the
// defaults are returned. Since the theme is built locally and returned at the end, an error never
// hands the caller a half-read one.
Theme Theme::fromManifest(const runtime::Value& art)
{
    Theme theme;
    if (art.isUndefined())
        return theme;
    if (!art.isObject())
        throw std::invalid_argument("art must be an object");
    if (art.has("labels")) {
        if (!art["labels"].isBool())
            throw std::invalid_argument("art labels must be true or false");
        theme.labels = art["labels"].toBoolean();
    }
    const runtime::Value& kinds = art["kinds"];
    if (!kinds.isUndefined() && !kinds.isArray())
        throw std::invalid_argument("art kinds must be a list of [pattern, kind]");
    // This loop also runs when "kinds" is missing, so it counts on length() being zero for an
    // undefined value.
    for (size_t i = 0; i < kinds.length(); ++i) {
        const runtime::Value& row = kinds[i];
        // The size_t casts pick the index form of operator[]; a bare 0 is also a null pointer
        // constant and could be confused with the text-key form.
        if (!row.isArray() || row.length() != 2 || !row[size_t(0)].isString() || !row[size_t(1)].isString())
            throw std::invalid_argument("art kinds row " + std::to_string(i) + " must be [pattern, kind]");
        try {
            // Rows are kept in manifest order, because kindOf takes the first pattern that
            // matches.
            theme.patterns.emplace_back(row[size_t(0)].asString(), kindNamed(row[size_t(1)].asString()));
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument("art kinds row \"" + row[size_t(0)].asString() + "\": " + e.what());
        }
    }
    // Shared reader for the tables from name to text: a missing table is skipped, a malformed one
    // throws, and `add` stores each pair.
    auto table = [&](const char* key, auto&& add) {
        const runtime::Value& v = art[key];
        if (v.isUndefined())
            return;
        if (!v.isObject())
            throw std::invalid_argument(std::string("art ") + key + " must be an object of texts");
        for (const auto& [name, value] : v.asObject().entries()) {
            if (!value.isString())
                throw std::invalid_argument(std::string("art ") + key + " \"" + name + "\" must be a text");
            add(name, value.asString());
        }
    };
    table("overrides", [&](const std::string& name, const std::string& kind) {
        try {
            theme.overrides[name] = kindNamed(kind);
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument("art override \"" + name + "\": " + e.what());
        }
    });
    table("captions", [&](const std::string& name, const std::string& text) { theme.captions[name] = text; });
    const runtime::Value& insets = art["insets"];
    if (!insets.isUndefined() && !insets.isObject())
        throw std::invalid_argument("art insets must be an object of lists");
    if (insets.isObject()) {
        for (const auto& [name, list] : insets.asObject().entries()) {
            const std::string what = "art inset \"" + name + "\"";
            if (!list.isArray() || list.length() == 0)
                throw std::invalid_argument(what + " must be a list of [ground, x, y, width, height]");
            for (size_t i = 0; i < list.length(); ++i) {
                const runtime::Value& row = list[i];
                if (!row.isArray() || row.length() != 5 || !row[size_t(0)].isString())
                    throw std::invalid_argument(what + " row " + std::to_string(i) + " must be [ground, x, y, width, height]");
                Inset inset { row[size_t(0)].asString() };
                if (inset.ground != "paper" && inset.ground != "panel" && inset.ground != "plate" && inset.ground != "mid"
                    && inset.ground != "track")
                    throw std::invalid_argument(what + " has no ground \"" + inset.ground + "\"");
                // These pointers must stand in the order of the row's numbers, as the k-th one
                // receives element k + 1.
                int* at[] = { &inset.x, &inset.y, &inset.width, &inset.height };
                for (size_t k = 0; k < 4; ++k) {
                    const runtime::Value& v = row[k + 1];
                    // Comparing with the floor refuses fractions, and NaN as well, since it never
                    // equals itself. Zero passes here for the offsets; a zero width or height is
                    // refused just below.
                    if (!v.isNumber() || v.toNumber() != std::floor(v.toNumber()) || v.toNumber() < 0 || v.toNumber() > 4096)
                        throw std::invalid_argument(what + " row " + std::to_string(i) + " needs whole pixels from 0 to 4096");
                    *at[k] = static_cast<int>(v.toNumber());
                }
                if (inset.width == 0 || inset.height == 0)
                    throw std::invalid_argument(what + " row " + std::to_string(i) + " is empty");
                // The order within the list is the painting order, so a later inset covers an
                // earlier one.
                theme.insets[name].push_back(inset);
            }
        }
    }
    const runtime::Value& palette = art["palette"];
    if (!palette.isUndefined()) {
        if (!palette.isObject())
            throw std::invalid_argument("art palette must be an object of colours");
        auto colour = [&](const std::string& what, const runtime::Value& v) {
            std::string s = v.isString() ? v.asString() : "";
            // The characters are checked beforehand because std::stoul alone would accept a sign
            // or stop quietly at the first bad letter. "#1a2b3c" becomes the opaque 0xFF1A2B3C.
            if (s.size() != 7 || s[0] != '#' || !std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
                throw std::invalid_argument("art palette " + what + " must be a colour \"#rrggbb\"");
            return 0xFF000000u | static_cast<uint32_t>(std::stoul(s.substr(1), nullptr, 16));
        };
        Palette& pal = theme.palette;
        // Pairs each manifest key with the palette field it sets. A key found neither here nor
        // among the two colour lists is an error, so a misspelt name does not pass unnoticed.
        std::pair<const char*, uint32_t*> named[] = { { "panel", &pal.panel }, { "panelEdge", &pal.panelEdge },
            { "panelLight", &pal.panelLight }, { "paper", &pal.paper }, { "paperEdge", &pal.paperEdge },
            { "buttonDark", &pal.buttonDark },
            { "disabled", &pal.disabled }, { "ink", &pal.ink }, { "inkShadow", &pal.inkShadow }, { "track", &pal.track },
            { "fill", &pal.fill }, { "badge", &pal.badge }, { "silhouette", &pal.silhouette }, { "plate", &pal.plate }, { "mid", &pal.mid } };
        for (const auto& [key, value] : palette.asObject().entries()) {
            auto it = std::find_if(std::begin(named), std::end(named), [&k = key](const auto& n) { return k == n.first; });
            if (it != std::end(named)) {
                *it->second = colour(key, value);
                continue;
            }
            if (key != "accents" && key != "grades")
                throw std::invalid_argument("art palette has no colour \"" + key + "\"");
            if (!value.isArray() || value.length() == 0)
                throw std::invalid_argument("art palette " + key + " must be a list of colours");
            std::vector<uint32_t>& list = key == "accents" ? pal.accents : pal.grades;
            // A given list replaces the default one whole. The check above has refused an empty
            // one, on which the modulo picks while drawing depend.
            list.clear();
            for (size_t i = 0; i < value.length(); ++i)
                list.push_back(colour(key, value[i]));
        }
    }
    return theme;
}

// Goes from the most specific source to the least: an override for "atlas/name", one for the name
// alone, the first matching pattern, the region's own fallback, and last its size.
Kind Theme::kindOf(const RegionSpec& region, const std::string& atlasName) const
{
    if (auto it = overrides.find(atlasName + "/" + region.name); !atlasName.empty() && it != overrides.end())
        return it->second;
    if (auto it = overrides.find(region.name); it != overrides.end())
        return it->second;
    for (const auto& [pattern, kind] : patterns) {
        if (matches(pattern, region.name))
            return kind;
    }
    if (region.fallback)
        return *region.fallback;
    // The guess by size: 200 by 100 is still a button, while 200 by 101 passes the 20000 pixel
    // limit and becomes a panel.
    return std::max(region.width, region.height) <= 200 && region.width * region.height <= 200 * 100 ? Kind::Button : Kind::Panel;
}

// Strips the pieces that speak of skin or state and joins the rest with spaces, in their own case:
// "btn_startGame_down" gives "startGame". A name made only of such pieces, like "btn_normal",
// gives an empty text.
std::string Theme::shortForm(const std::string& name)
{
    static const std::set<std::string> dropped { "btn", "text", "txt", "icon", "tab", "upskin", "downskin", "normal", "down",
        "up", "disabled", "disable", "skin", "bg", "click", "clicked", "select", "selected", "on", "off", "ui", "qe", "img" };
    std::vector<std::string> kept, digits;
    for (std::string part : parts(name)) {
        std::string l = lower(part);
        // Longer endings come first, so "startUpSkin" loses "UpSkin" and not just "Skin". A piece
        // equal to an ending is not cut by it, but "upskin" still loses "skin" and the remaining
        // "up" is dropped below.
        for (const char* tail : { "downskin", "upskin", "skin" }) {
            if (l.size() > std::string_view(tail).size() && l.ends_with(tail)) {
                part.resize(part.size() - std::string_view(tail).size());
                l.resize(part.size());
                break;
            }
        }
        // "btn1", "upSkin2": a skin's number says nothing to a player.
        std::string core = l.substr(0, l.find_last_not_of("0123456789") + 1);
        // For a piece of digits alone find_last_not_of returns npos, and adding 1 wraps it to 0,
        // so `core` is empty and the number is not dropped here.
        if (dropped.count(l) || (!core.empty() && core.size() < l.size() && dropped.count(core)))
            continue;
        if (part.empty())
            continue;
        (std::all_of(part.begin(), part.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) ? digits : kept)
            .push_back(part);
    }
    // Numbers count only when no word is left: "shop_2" gives "shop", but "btn_2" gives "2".
    if (kept.empty())
        kept = digits;
    std::string out;
    for (const std::string& k : kept)
        out += (out.empty() ? "" : " ") + k;
    return out;
}

namespace {

// Icon is left out on purpose of this test: captionOf admits it separately, while lacksCaption
// does not report an icon without a caption.
bool carriesWords(Kind kind) { return kind == Kind::Button || kind == Kind::Tab || kind == Kind::Text || kind == Kind::Badge; }

// Tries "atlas/name", the name, then its short form, so one entry "buy" can serve "btn_buy" and
// "btn_buy_down". Null means no entry, which differs from an entry with an empty text. The pointer
// leads into the map and lasts only as long as that entry.
const std::string* tableCaption(const std::map<std::string, std::string>& captions, const RegionSpec& region, const std::string& atlasName)
{
    if (auto it = captions.find(atlasName + "/" + region.name); !atlasName.empty() && it != captions.end())
        return &it->second;
    if (auto it = captions.find(region.name); it != captions.end())
        return &it->second;
    if (auto it = captions.find(Theme::shortForm(region.name)); it != captions.end())
        return &it->second;
    return nullptr;
}

}

std::string Theme::captionOf(const RegionSpec& region, Kind kind, const std::string& atlasName) const
{
    if (!carriesWords(kind) && kind != Kind::Icon)
        return "";
    const std::string* text = tableCaption(captions, region, atlasName);
    return text ? *text : "";
}

bool Theme::lacksCaption(const RegionSpec& region, Kind kind, const std::string& atlasName) const
{
    // An entry with an empty text counts as found, which is how a manifest says that a region is
    // meant to carry no words.
    if (tableCaption(captions, region, atlasName))
        return false;
    // A button skin named only by its skin and state still carries words on the real art, or
    // its page lays them on (an icon or a text, which its table entry "" says).
    return kind == Kind::Button || (carriesWords(kind) && !shortForm(region.name).empty());
}

void Theme::draw(Canvas& canvas, const RegionSpec& r, int x, int y, const std::string& atlasName, const GlyphRenderer& glyphs,
    std::vector<CaptionBox>& captionBoxes) const
{
    // In this mode kinds, captions and insets are ignored, and nothing is added to `captionBoxes`.
    if (labels) {
        drawLabelled(canvas, r, x, y, glyphs);
        return;
    }
    Kind kind = kindOf(r, atlasName);
    // Taken from the atlas name, so the regions of one atlas share an accent.
    uint32_t accent = palette.accents[AtlasWriter::nameHash(atlasName) % palette.accents.size()];
    // Art standing inside a larger texture is drawn in its own box; the clip keeps the margin clear.
    int bw = r.width, bh = r.height;
    // Two numbers are a size only: it is held within the region and then centred, so 60 in a width
    // of 100 starts 20 pixels in.
    if (r.content.size() == 2) {
        bw = std::clamp(r.content[0], 1, r.width);
        bh = std::clamp(r.content[1], 1, r.height);
    }
    int bx = x + (r.width - bw) / 2, by = y + (r.height - bh) / 2;
    // A box given with its place: the page sets the texture's corner off its card by the real art's margin.
    if (r.content.size() == 4) {
        bw = r.content[2];
        bh = r.content[3];
        bx = x + r.content[0];
        by = y + r.content[1];
    }
    // The painter gets the content box, while `r` stays the whole region.
    Painter paint { canvas, *this, palette, glyphs, r, bx, by, bw, bh, accent, captionBoxes };
    canvas.setClip(bx, by, bw, bh);
    std::string text = captionOf(r, kind, atlasName);
    switch (kind) {
    case Kind::Button: paint.button(text, stateOf(r.name)); break;
    case Kind::Panel: paint.panel(palette.panel, mix(palette.panelEdge, accent, 96), palette.panelLight); break;
    case Kind::Paper: paint.panel(palette.paper, palette.paperEdge, mix(palette.paper, palette.paperEdge, 48)); break;
    case Kind::Mid: paint.panel(palette.mid, mix(palette.mid, 0xFF000000, 96), mix(palette.mid, 0xFFFFFFFF, 24)); break;
    case Kind::Icon: paint.icon(text); break;
    case Kind::Portrait: paint.portrait(); break;
    case Kind::Text: break; // its words go over its grounds, below
    case Kind::Bar: paint.bar(); break;
    case Kind::Mask: paint.mask(); break;
    case Kind::Tab: paint.tab(text, stateOf(r.name)); break;
    case Kind::Badge: paint.badge(text); break;
    case Kind::Digit: paint.digit(); break;
    case Kind::Effect: paint.effect(); break;
    case Kind::Ornament: paint.ornament(); break;
    case Kind::Check: paint.check(); break;
    }
    const std::vector<Inset>* grounds = nullptr;
    // Insets for "atlas/name" replace those for the plain name; the two lists are not joined. They
    // are painted after the region's own look, and the words of a Text region come after them so
    // that its grounds do not cover them.
    if (auto it = insets.find(atlasName + "/" + r.name); !atlasName.empty() && it != insets.end())
        grounds = &it->second;
    else if (auto it = insets.find(r.name); it != insets.end())
        grounds = &it->second;
    for (const Inset& inset : grounds ? *grounds : std::vector<Inset> {}) {
        // Insets are measured from the region's corner, not from the content box, and cut at its
        // far edges: x 80 and width 50 in a region 100 wide leaves 20. One that starts beyond the
        // edge is skipped.
        int w = std::min(inset.width, r.width - inset.x), h = std::min(inset.height, r.height - inset.y);
        if (w <= 0 || h <= 0)
            continue;
        Painter part { canvas, *this, palette, glyphs, r, x + inset.x, y + inset.y, w, h, accent, captionBoxes };
        // These colour choices repeat those of the Panel, Paper and Mid cases above, so that a
        // ground looks like a region of the same kind; change them together.
        if (inset.ground == "paper")
            part.panel(palette.paper, palette.paperEdge, mix(palette.paper, palette.paperEdge, 48));
        else if (inset.ground == "plate")
            part.panel(palette.plate, mix(palette.plate, 0xFF000000, 96), mix(palette.plate, 0xFFFFFFFF, 40));
        else if (inset.ground == "mid")
            part.panel(palette.mid, mix(palette.mid, 0xFF000000, 96), mix(palette.mid, 0xFFFFFFFF, 24));
        else if (inset.ground == "track")
            part.panel(palette.track, palette.panelEdge, palette.track);
        else
            part.panel(palette.panel, mix(palette.panelEdge, accent, 96), palette.panelLight);
    }
    // A header on a light panel carries its own plate under its words.
    if (kind == Kind::Text)
        paint.caption(text, bx + 1, by + 1, bw - 2, bh - 2, std::min(28, bh * 4 / 5),
            stateOf(r.name) == State::Pressed ? mix(palette.ink, 0xFF000000, 24) : palette.ink);
    canvas.clearClip();
}

// Relative luminance of an sRGB colour, from 0 for black to 1 for white; the alpha byte is
// ignored.
double Theme::luminance(uint32_t rgb)
{
    auto channel = [](uint32_t v) {
        double c = v / 255.0;
        // Undoes the sRGB curve, which is a straight line near black and a power above it, because
        // the weights below apply to linear light.
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel((rgb >> 16) & 0xFF) + 0.7152 * channel((rgb >> 8) & 0xFF) + 0.0722 * channel(rgb & 0xFF);
}

// Ratio from 1 for equal colours to 21 for black and white, (1 + 0.05) / (0 + 0.05), whichever
// comes first. The added 0.05 also keeps the divisor above zero.
double Theme::contrast(uint32_t a, uint32_t b)
{
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}
