// Draws the engine's built-in "mini" bitmap font and writes it as C++ source: the 128 x 64
// glyph sheet (zlib-compressed ARGB, as 32-bit words) and its font descriptor. Run it after
// changing a glyph and commit what it writes:
//
//   mini_font <repo>/src/engine/text/MiniBitmapFontData.cpp [<preview.png>]
//
// Glyphs are drawn on a grid whose row 0 is the top of the line; the baseline is row 7.
// Capitals and digits stand on rows 2-6, lower case has its x-height on rows 3-6 and
// descenders on rows 7-8. Accents stay inside the line: over lower case with one empty row
// between, on top of capitals.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <zlib.h>

#include "runtime/display/ImageCodec.h"

namespace {

// The sheet size is used three times over: pack wraps and fails against it, main sizes and indexes
// the pixel buffer with it, and descriptor writes it as scaleW and scaleH. At 128 x 64 the
// uncompressed sheet is 8192 pixels, or 32768 ARGB bytes.
constexpr int kSheetWidth = 128;
constexpr int kSheetHeight = 64;
// The line height and baseline go only into the descriptor. No drawing code reads them, so moving
// either one means changing the `top` values in kDrawn by hand to match.
constexpr int kLineHeight = 8;
constexpr int kBase = 7;
// Empty pixels between glyphs on the sheet, so nothing bleeds into a neighbour.
constexpr int kPadding = 1;

// A glyph as text: '#' is ink and any other character is clear. `top` is the line row on which
// rows[0] sits, so a glyph carries no empty rows above itself. 'a' has top 3 and four rows and
// therefore covers rows 3-6.
struct Glyph {
    int top = 0;
    std::vector<std::string> rows;

    // The longest row decides, so rows may differ in length; ink reads the missing end of a short
    // row as clear. A glyph without rows has width 0.
    int width() const
    {
        size_t w = 0;
        for (const auto& r : rows)
            w = std::max(w, r.size());
        return static_cast<int>(w);
    }
    int height() const { return static_cast<int>(rows.size()); }
    // Coordinates are relative to the glyph, not to the line. The test of y has to come before
    // rows[y] is touched, and the x test uses that row's own length, so a caller may loop over the
    // full width() x height() box.
    bool ink(int x, int y) const
    {
        return y >= 0 && y < height() && x >= 0 && x < static_cast<int>(rows[y].size()) && rows[y][x] == '#';
    }
};

// `code` is the character's Unicode code point, which ends up as the char id in the descriptor. It
// is also the key in collectGlyphs, so a code listed twice keeps the later drawing.
struct Drawn {
    int code;
    Glyph glyph;
};

// Letters, digits and signs drawn as they are.
const Drawn kDrawn[] = {
    { '!', { 2, { "#", "#", "#", ".", "#" } } },
    { '"', { 2, { "#.#", "#.#" } } },
    { '#', { 2, { ".#.#.", "#####", ".#.#.", "#####", ".#.#." } } },
    { '$', { 1, { ".#.", ".##", "#..", ".#.", "..#", "##.", ".#." } } },
    { '%', { 2, { "#.#", "..#", ".#.", "#..", "#.#" } } },
    { '&', { 2, { ".#..", "#.#.", ".#..", "#.#.", ".#.#" } } },
    { '\'', { 2, { "#", "#" } } },
    { '(', { 2, { ".#", "#.", "#.", "#.", ".#" } } },
    { ')', { 2, { "#.", ".#", ".#", ".#", "#." } } },
    { '*', { 2, { "#.#", ".#.", "#.#" } } },
    { '+', { 3, { ".#.", "###", ".#." } } },
    { ',', { 6, { ".#", "#." } } },
    { '-', { 4, { "###" } } },
    { '.', { 6, { "#" } } },
    { '/', { 2, { "..#", "..#", ".#.", "#..", "#.." } } },
    { '0', { 2, { "###", "#.#", "#.#", "#.#", "###" } } },
    { '1', { 2, { ".#.", "##.", ".#.", ".#.", "###" } } },
    { '2', { 2, { "##.", "..#", ".#.", "#..", "###" } } },
    { '3', { 2, { "##.", "..#", ".#.", "..#", "##." } } },
    { '4', { 2, { "#.#", "#.#", "###", "..#", "..#" } } },
    { '5', { 2, { "###", "#..", "##.", "..#", "##." } } },
    { '6', { 2, { ".##", "#..", "###", "#.#", "###" } } },
    { '7', { 2, { "###", "..#", "..#", ".#.", ".#." } } },
    { '8', { 2, { "###", "#.#", "###", "#.#", "###" } } },
    { '9', { 2, { "###", "#.#", "###", "..#", "##." } } },
    { ':', { 4, { "#", ".", "#" } } },
    { ';', { 4, { ".#", "..", ".#", "#." } } },
    { '<', { 2, { "..#", ".#.", "#..", ".#.", "..#" } } },
    { '=', { 3, { "###", "...", "###" } } },
    { '>', { 2, { "#..", ".#.", "..#", ".#.", "#.." } } },
    { '?', { 2, { "##.", "..#", ".#.", "...", ".#." } } },
    { '@', { 2, { ".##.", "#..#", "#.##", "#...", ".###" } } },
    { 'A', { 2, { ".##.", "#..#", "####", "#..#", "#..#" } } },
    { 'B', { 2, { "###.", "#..#", "###.", "#..#", "###." } } },
    { 'C', { 2, { ".###", "#...", "#...", "#...", ".###" } } },
    { 'D', { 2, { "###.", "#..#", "#..#", "#..#", "###." } } },
    { 'E', { 2, { "####", "#...", "###.", "#...", "####" } } },
    { 'F', { 2, { "####", "#...", "###.", "#...", "#..." } } },
    { 'G', { 2, { ".###", "#...", "#.##", "#..#", ".###" } } },
    { 'H', { 2, { "#..#", "#..#", "####", "#..#", "#..#" } } },
    { 'I', { 2, { "###", ".#.", ".#.", ".#.", "###" } } },
    { 'J', { 2, { "...#", "...#", "...#", "#..#", ".##." } } },
    { 'K', { 2, { "#..#", "#.#.", "##..", "#.#.", "#..#" } } },
    { 'L', { 2, { "#...", "#...", "#...", "#...", "####" } } },
    { 'M', { 2, { "#...#", "##.##", "#.#.#", "#...#", "#...#" } } },
    { 'N', { 2, { "#..#", "##.#", "#.##", "#..#", "#..#" } } },
    { 'O', { 2, { ".##.", "#..#", "#..#", "#..#", ".##." } } },
    { 'P', { 2, { "###.", "#..#", "###.", "#...", "#..." } } },
    { 'Q', { 2, { ".##.", "#..#", "#..#", "#.#.", ".#.#" } } },
    { 'R', { 2, { "###.", "#..#", "###.", "#.#.", "#..#" } } },
    { 'S', { 2, { ".###", "#...", ".##.", "...#", "###." } } },
    { 'T', { 2, { "###", ".#.", ".#.", ".#.", ".#." } } },
    { 'U', { 2, { "#..#", "#..#", "#..#", "#..#", ".##." } } },
    { 'V', { 2, { "#...#", "#...#", ".#.#.", ".#.#.", "..#.." } } },
    { 'W', { 2, { "#...#", "#...#", "#.#.#", "#.#.#", ".#.#." } } },
    { 'X', { 2, { "#...#", ".#.#.", "..#..", ".#.#.", "#...#" } } },
    { 'Y', { 2, { "#...#", ".#.#.", "..#..", "..#..", "..#.." } } },
    { 'Z', { 2, { "####", "...#", ".##.", "#...", "####" } } },
    { '[', { 2, { "##", "#.", "#.", "#.", "##" } } },
    { '\\', { 2, { "#..", "#..", ".#.", "..#", "..#" } } },
    { ']', { 2, { "##", ".#", ".#", ".#", "##" } } },
    { '^', { 2, { ".#.", "#.#" } } },
    { '_', { 7, { "####" } } },
    { '`', { 2, { "#.", ".#" } } },
    { 'a', { 3, { ".###", "#..#", "#..#", ".###" } } },
    { 'b', { 2, { "#...", "###.", "#..#", "#..#", "###." } } },
    { 'c', { 3, { ".##", "#..", "#..", ".##" } } },
    { 'd', { 2, { "...#", ".###", "#..#", "#..#", ".###" } } },
    { 'e', { 3, { ".##.", "####", "#...", ".###" } } },
    { 'f', { 2, { ".##", "#..", "###", "#..", "#.." } } },
    { 'g', { 3, { ".###", "#..#", "#..#", ".###", "...#", ".##." } } },
    { 'h', { 2, { "#...", "###.", "#..#", "#..#", "#..#" } } },
    { 'i', { 2, { "#", ".", "#", "#", "#" } } },
    { 'j', { 2, { ".#", "..", ".#", ".#", ".#", ".#", "#." } } },
    { 'k', { 2, { "#...", "#..#", "#.#.", "###.", "#..#" } } },
    { 'l', { 2, { "#.", "#.", "#.", "#.", ".#" } } },
    { 'm', { 3, { "####.", "#.#.#", "#.#.#", "#.#.#" } } },
    { 'n', { 3, { "###.", "#..#", "#..#", "#..#" } } },
    { 'o', { 3, { ".##.", "#..#", "#..#", ".##." } } },
    { 'p', { 3, { "###.", "#..#", "#..#", "###.", "#...", "#..." } } },
    { 'q', { 3, { ".###", "#..#", "#..#", ".###", "...#", "...#" } } },
    { 'r', { 3, { "#.##", "##..", "#...", "#..." } } },
    { 's', { 3, { ".###", "##..", "..##", "###." } } },
    { 't', { 2, { ".#.", "###", ".#.", ".#.", "..#" } } },
    { 'u', { 3, { "#..#", "#..#", "#..#", ".###" } } },
    { 'v', { 3, { "#...#", "#...#", ".#.#.", "..#.." } } },
    { 'w', { 3, { "#...#", "#.#.#", "#.#.#", ".#.#." } } },
    { 'x', { 3, { "#..#", ".##.", ".##.", "#..#" } } },
    { 'y', { 3, { "#..#", "#..#", "#..#", ".###", "...#", ".##." } } },
    { 'z', { 3, { "####", "..#.", ".#..", "####" } } },
    { '{', { 2, { ".##", ".#.", "#..", ".#.", ".##" } } },
    { '|', { 1, { "#", "#", "#", "#", "#", "#", "#" } } },
    { '}', { 2, { "##.", ".#.", "..#", ".#.", "##." } } },
    { '~', { 3, { ".#.#", "#.#." } } },
    { 0xA1, { 3, { "#", ".", "#", "#", "#" } } },
    { 0xA2, { 2, { ".#.", ".##", "#..", ".##", ".#." } } },
    { 0xA3, { 2, { "..##", ".#..", "###.", ".#..", "####" } } },
    { 0xA4, { 2, { "#...#", ".###.", ".#.#.", ".###.", "#...#" } } },
    { 0xA5, { 2, { "#...#", ".#.#.", "#####", "..#..", "..#.." } } },
    { 0xA6, { 1, { "#", "#", "#", ".", "#", "#", "#" } } },
    { 0xA7, { 1, { ".##", "#..", ".#.", "#.#", ".#.", "..#", "##." } } },
    { 0xA8, { 2, { "#.#" } } },
    { 0xA9, { 2, { ".###.", "#.###", "##..#", "#.###", ".###." } } },
    { 0xAA, { 2, { ".##", "#.#", ".##", "...", "###" } } },
    { 0xAB, { 3, { ".#.#", "#.#.", ".#.#" } } },
    { 0xAC, { 4, { "###", "..#" } } },
    { 0xAD, { 4, { "###" } } },
    { 0xAE, { 2, { ".###.", "##.##", "#.#.#", "##.##", ".###." } } },
    { 0xAF, { 1, { "###" } } },
    { 0xB0, { 2, { ".#.", "#.#", ".#." } } },
    { 0xB1, { 2, { ".#.", "###", ".#.", "...", "###" } } },
    { 0xB2, { 2, { "##.", "..#", ".#.", "###" } } },
    { 0xB3, { 2, { "###", ".##", "..#", "###" } } },
    { 0xB4, { 2, { ".#", "#." } } },
    { 0xB5, { 3, { "#..#", "#..#", "#..#", "###.", "#..." } } },
    { 0xB6, { 2, { ".###", "##.#", "##.#", ".#.#", ".#.#", ".#.#" } } },
    { 0xB7, { 4, { "#" } } },
    { 0xB8, { 7, { ".#", "#." } } },
    { 0xB9, { 2, { ".#", "##", ".#", ".#" } } },
    { 0xBA, { 2, { ".#.", "#.#", ".#.", "...", "###" } } },
    { 0xBB, { 3, { "#.#.", ".#.#", "#.#." } } },
    { 0xBC, { 1, { "#....#", "#...#.", "#..#..", "..#...", ".#.#.#", "#..###", ".....#" } } },
    { 0xBD, { 1, { "#....#", "#...#.", "#..#..", "..#...", ".#.##.", "#...#.", "...###" } } },
    { 0xBE, { 1, { "##...#", ".##.#.", "##.#..", "..#...", ".#.#.#", "#..###", ".....#" } } },
    { 0xBF, { 3, { ".#.", "...", ".#.", "#..", ".##" } } },
    { 0xC6, { 2, { ".####", "#.#..", "#####", "#.#..", "#.###" } } },
    { 0xD0, { 2, { ".###.", ".#..#", "###.#", ".#..#", ".###." } } },
    { 0xD7, { 3, { "#.#", ".#.", "#.#" } } },
    { 0xD8, { 2, { ".###", "#.##", "#.##", "##.#", "###." } } },
    { 0xDE, { 2, { "#...", "###.", "#..#", "###.", "#..." } } },
    { 0xDF, { 2, { ".##.", "#..#", "#.#.", "#..#", "#.#." } } },
    { 0xE6, { 3, { "##.#.", "..###", "#.#..", ".####" } } },
    { 0xF0, { 2, { ".##.", "..##", ".###", "#..#", ".##." } } },
    { 0xF7, { 2, { ".#.", "...", "###", "...", ".#." } } },
    { 0xF8, { 3, { ".###", "#.##", "##.#", "###." } } },
    { 0xFE, { 2, { "#...", "###.", "#..#", "#..#", "###.", "#...", "#..." } } },
    { 0x20AC, { 2, { "..###", "####.", ".#...", "####.", "..###" } } },
    // Not in the font: the stem under the accents of the accented i.
    { 0x131, { 3, { "#", "#", "#", "#" } } },
};

// A new mark needs its shape in markRows and, if it does not go above the letter, its own
// placement in compose, where Cedilla is the one case handled apart.
enum class Mark { Grave, Acute, Circumflex, Tilde, Diaeresis, Ring, Cedilla };

// `base` is looked up among the glyphs already collected, so it has to be a code in kDrawn or an
// earlier entry of kComposed. Otherwise map::at throws and nothing is written.
struct Composed {
    int code;
    int base;
    Mark mark;
};

// Accented letters: a base letter with a mark over or under it.
const Composed kComposed[] = {
    { 0xC0, 'A', Mark::Grave }, { 0xC1, 'A', Mark::Acute }, { 0xC2, 'A', Mark::Circumflex },
    { 0xC3, 'A', Mark::Tilde }, { 0xC4, 'A', Mark::Diaeresis }, { 0xC5, 'A', Mark::Ring },
    { 0xC7, 'C', Mark::Cedilla }, { 0xC8, 'E', Mark::Grave }, { 0xC9, 'E', Mark::Acute },
    { 0xCA, 'E', Mark::Circumflex }, { 0xCB, 'E', Mark::Diaeresis }, { 0xCC, 'I', Mark::Grave },
    { 0xCD, 'I', Mark::Acute }, { 0xCE, 'I', Mark::Circumflex }, { 0xCF, 'I', Mark::Diaeresis },
    { 0xD1, 'N', Mark::Tilde }, { 0xD2, 'O', Mark::Grave }, { 0xD3, 'O', Mark::Acute },
    { 0xD4, 'O', Mark::Circumflex }, { 0xD5, 'O', Mark::Tilde }, { 0xD6, 'O', Mark::Diaeresis },
    { 0xD9, 'U', Mark::Grave }, { 0xDA, 'U', Mark::Acute }, { 0xDB, 'U', Mark::Circumflex },
    { 0xDC, 'U', Mark::Diaeresis }, { 0xDD, 'Y', Mark::Acute },
    { 0xE0, 'a', Mark::Grave }, { 0xE1, 'a', Mark::Acute }, { 0xE2, 'a', Mark::Circumflex },
    { 0xE3, 'a', Mark::Tilde }, { 0xE4, 'a', Mark::Diaeresis }, { 0xE5, 'a', Mark::Ring },
    { 0xE7, 'c', Mark::Cedilla }, { 0xE8, 'e', Mark::Grave }, { 0xE9, 'e', Mark::Acute },
    { 0xEA, 'e', Mark::Circumflex }, { 0xEB, 'e', Mark::Diaeresis }, { 0xEC, 0x131, Mark::Grave },
    { 0xED, 0x131, Mark::Acute }, { 0xEE, 0x131, Mark::Circumflex }, { 0xEF, 0x131, Mark::Diaeresis },
    { 0xF1, 'n', Mark::Tilde }, { 0xF2, 'o', Mark::Grave }, { 0xF3, 'o', Mark::Acute },
    { 0xF4, 'o', Mark::Circumflex }, { 0xF5, 'o', Mark::Tilde }, { 0xF6, 'o', Mark::Diaeresis },
    { 0xF9, 'u', Mark::Grave }, { 0xFA, 'u', Mark::Acute }, { 0xFB, 'u', Mark::Circumflex },
    { 0xFC, 'u', Mark::Diaeresis }, { 0xFD, 'y', Mark::Acute }, { 0xFF, 'y', Mark::Diaeresis },
};

// Gives the mark's pixels from its top row down. All rows of a mark must have equal length and
// there must be at least one, because compose takes the mark's width from the first row. Only the
// diaeresis depends on baseWidth and only the ring on baseTop.
std::vector<std::string> markRows(Mark mark, int baseWidth, int baseTop)
{
    switch (mark) {
    case Mark::Grave: return { "#.", ".#" };
    case Mark::Acute: return { ".#", "#." };
    case Mark::Circumflex: return { ".#.", "#.#" };
    case Mark::Tilde: return { ".#.#", "#.#." };
    // Over 'A' (top 2) compose puts the two-row ring on rows 0-1, just above the letter; three
    // rows would run into row 2. Over 'a' (top 3) the three-row ring fills rows 0-2.
    case Mark::Ring:
        // Capitals leave no room for a full ring inside the line.
        return baseTop <= 2 ? std::vector<std::string> { "##", "##" } : std::vector<std::string> { ".#.", "#.#", ".#." };
    case Mark::Cedilla: return { ".#", "#." };
    // The minimum of 3 keeps the two dots apart on a narrow letter: the one-pixel stem 0x131 gets
    // "#.#", wider than itself, while 'A' with width 4 gets "#..#".
    case Mark::Diaeresis: {
        // Two dots over the outer strokes of the letter.
        const int w = std::max(3, baseWidth);
        std::string row(w, '.');
        row.front() = row.back() = '#';
        return { row };
    }
    }
    // Each enumerator returns above, so this is not reached for them. An empty result would not do
    // for compose, which reads m[0].
    return {};
}

// Places letter and mark in line rows first, then shifts both so that the result starts at its own
// top. For 0xC9, 'E' has top 2 and five rows and the acute has two rows: the mark lands on rows
// 0-1, the letter stays on 2-6, and the result has top 0 and seven rows. The letter never moves
// vertically, so accented and plain letters share a baseline.
Glyph compose(const Glyph& base, Mark mark)
{
    const std::vector<std::string> m = markRows(mark, base.width(), base.top);
    const int markWidth = static_cast<int>(m[0].size());
    const int markHeight = static_cast<int>(m.size());
    // Whichever is narrower gets centred in the wider one, with odd space rounded towards the
    // left. A circumflex (3) on the stem 0x131 (1) gives baseX 1 and markX 0; an acute (2) on 'E'
    // (4) gives baseX 0 and markX 1.
    const int width = std::max(base.width(), markWidth);
    const int baseX = (width - base.width()) / 2;
    // The cedilla hangs one pixel right of centre: under 'C' (width 4) it starts at column 2,
    // under 'c' (width 3) at column 1.
    const int markX = (width - markWidth) / 2 + (mark == Mark::Cedilla ? 1 : 0);

    // Marks above sit one empty row over the letter where the line has room (lower case),
    // else as low as keeps them inside the line (capitals).
    const int markTop = mark == Mark::Cedilla ? base.top + base.height() : std::max(0, base.top - 1 - markHeight);

    // The box has to span both parts, whichever is higher. A cedilla under 'C' starts at row 7,
    // directly below the letter, so top stays 2 and bottom becomes 9. An acute over 'e' starts at
    // row 0, leaves row 2 empty and makes top 0.
    const int top = std::min(base.top, markTop);
    const int bottom = std::max(base.top + base.height(), markTop + markHeight);
    Glyph out;
    out.top = top;
    // The cedilla's extra pixel can push it past `width` on a narrow letter, hence the larger of
    // the two. Without it the mark loop could write beyond the end of a row.
    out.rows.assign(bottom - top, std::string(std::max(width, markX + markWidth), '.'));
    for (int y = 0; y < base.height(); ++y)
        for (int x = 0; x < base.width(); ++x)
            if (base.ink(x, y))
                out.rows[base.top - top + y][baseX + x] = '#';
    // Only '#' is copied, so clear pixels of the mark never erase ink of the letter.
    for (int y = 0; y < markHeight; ++y)
        for (int x = 0; x < markWidth; ++x)
            if (m[y][x] == '#')
                out.rows[markTop - top + y][markX + x] = '#';
    return out;
}

// A glyph with the top-left corner of its cell on the sheet. The position is 0,0 until pack has
// run, and until then neither the descriptor nor the pixel loop in main may use it.
struct Placed {
    int code;
    Glyph glyph;
    int x = 0;
    int y = 0;
};

// Returns the glyphs in ascending order of code, because they pass through a map. The descriptor
// lists them in that order whatever the order of the tables.
std::vector<Placed> collectGlyphs()
{
    std::map<int, Glyph> glyphs;
    for (const Drawn& d : kDrawn)
        glyphs[d.code] = d.glyph;
    // This has to follow the drawn glyphs, since the bases are looked up in the same map. A
    // composed code that was also drawn replaces the drawing.
    for (const Composed& c : kComposed)
        glyphs[c.code] = compose(glyphs.at(c.base), c.mark);
    // The dotless stem can go only now: 0xEC to 0xEF are built from it, and removing it earlier
    // would make the lookup of their base throw.
    glyphs.erase(0x131);

    std::vector<Placed> out;
    for (const auto& [code, glyph] : glyphs)
        out.push_back({ code, glyph });
    return out;
}

// Shelf packing, tallest glyphs first; fails when the sheet is too small.
bool pack(std::vector<Placed*>& order)
{
    // Falling back to the code makes the order total, so the same glyphs give the same sheet on
    // each run. With the present glyphs 0xFD comes first, at nine rows, then 0xFF at eight.
    std::stable_sort(order.begin(), order.end(), [](const Placed* a, const Placed* b) {
        return a->glyph.height() != b->glyph.height() ? a->glyph.height() > b->glyph.height() : a->code < b->code;
    });
    // x and y are the next free corner, and `shelf` is the height of the tallest glyph on the
    // current shelf. Thanks to the sort, that is the first glyph placed on it.
    int x = 0, y = 0, shelf = 0;
    for (Placed* p : order) {
        const int w = p->glyph.width(), h = p->glyph.height();
        // Padding is left out of this test, so a glyph may end flush with the sheet's right edge:
        // x 124 with width 4 still fits in 128. A first shelf nine rows high makes the next one
        // start at row 10.
        if (x + w > kSheetWidth) {
            x = 0;
            y += shelf + kPadding;
            shelf = 0;
        }
        // The bottom edge needs no padding either. On failure the glyphs handled so far already
        // have positions, so the caller must drop the whole result.
        if (y + h > kSheetHeight)
            return false;
        p->x = x;
        p->y = y;
        x += w + kPadding;
        shelf = std::max(shelf, h);
    }
    return true;
}

// Call it after pack, whose positions it writes out. The text goes into a raw string literal in
// main, so it must never contain the closing sequence of that literal.
std::string descriptor(const std::vector<Placed>& glyphs)
{
    std::ostringstream xml;
    xml << "<font>\n"
        << "  <info face=\"mini\" size=\"8\" bold=\"0\" italic=\"0\" smooth=\"0\"/>\n"
        << "  <common lineHeight=\"" << kLineHeight << "\" base=\"" << kBase << "\" scaleW=\"" << kSheetWidth
        << "\" scaleH=\"" << kSheetHeight << "\" pages=\"1\" packed=\"0\"/>\n"
        << "  <chars count=\"" << glyphs.size() + 1 << "\">\n"
        << "    <char id=\"32\" x=\"0\" y=\"0\" width=\"0\" height=\"0\" xoffset=\"0\" yoffset=\"0\" xadvance=\"3\"/>\n";
    // yoffset puts the trimmed glyph back on its line row, and xadvance adds one empty column
    // after it: 'A' gets yoffset 2 and xadvance 5. The space is written by hand above because it
    // has no pixels, which is why the count is one more than the list.
    for (const Placed& p : glyphs) {
        xml << "    <char id=\"" << p.code << "\" x=\"" << p.x << "\" y=\"" << p.y << "\" width=\"" << p.glyph.width()
            << "\" height=\"" << p.glyph.height() << "\" xoffset=\"0\" yoffset=\"" << p.glyph.top
            << "\" xadvance=\"" << p.glyph.width() + 1 << "\"/>\n";
    }
    xml << "  </chars>\n</font>\n";
    return xml.str();
}

}

// Exit code 2 means missing arguments; 1 means that the glyphs do not fit or that compression
// failed. Both are decided before the output is opened, so a run that ends that way leaves an
// existing file as it was.
int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("Usage: mini_font out.cpp [preview.png]\n", stderr);
        return 2;
    }
    std::vector<Placed> glyphs = collectGlyphs();
    // Pointers are sorted instead of the glyphs, so pack can reorder them while `glyphs` stays in
    // code order for the descriptor. `glyphs` must not grow from here on, or the pointers would
    // dangle.
    std::vector<Placed*> order;
    for (Placed& p : glyphs)
        order.push_back(&p);
    if (!pack(order)) {
        std::fputs("mini_font: the glyphs do not fit on the sheet\n", stderr);
        return 1;
    }

    // Clear pixels are white with alpha 0, so ink differs from them in alpha alone.
    std::vector<uint32_t> pixels(kSheetWidth * kSheetHeight, 0x00FFFFFF);
    for (const Placed& p : glyphs)
        for (int y = 0; y < p.glyph.height(); ++y)
            for (int x = 0; x < p.glyph.width(); ++x)
                if (p.glyph.ink(x, y))
                    pixels[(p.y + y) * kSheetWidth + p.x + x] = 0xFFFFFFFF;

    // Shifting the bytes out one by one fixes the order as alpha, red, green, blue whatever the
    // byte order of the machine running the tool.
    std::vector<uint8_t> argb;
    for (uint32_t px : pixels)
        for (int shift : { 24, 16, 8, 0 })
            argb.push_back(static_cast<uint8_t>(px >> shift));
    // compressedSize goes in as the buffer's capacity and comes back as the length of the stream.
    // The resize below depends on that second value to cut off the unused tail before padding.
    uLongf compressedSize = compressBound(argb.size());
    std::vector<uint8_t> compressed(compressedSize);
    if (compress2(compressed.data(), &compressedSize, argb.data(), argb.size(), 9) != Z_OK)
        return 1;
    compressed.resize(compressedSize);
    // The stream is written out as big-endian words; zlib ignores the padding after its end.
    while (compressed.size() % 4)
        compressed.push_back(0);

    std::ostringstream src;
    src << "// Generated by tools/mini_font from the glyphs drawn there; edit those and run it again.\n"
        << "#include \"engine/text/MiniBitmapFont.h\"\n\n"
        << "namespace engine::text {\n\n"
        << "const uint32_t MiniBitmapFont::BITMAP_DATA[] = {";
    // Reading up to i + 3 stays in range only because the size was padded to a multiple of four.
    for (size_t i = 0; i < compressed.size(); i += 4) {
        // 32 bytes make eight words to a source line.
        if (i % 32 == 0)
            src << "\n   ";
        // A formatted word takes 12 characters and the terminator, so 16 is enough.
        char word[16];
        std::snprintf(word, sizeof word, " 0x%02X%02X%02X%02X,", compressed[i], compressed[i + 1], compressed[i + 2],
            compressed[i + 3]);
        src << word;
    }
    // The length counts 32-bit words, padding included, and not bytes.
    src << "\n};\n\n"
        << "const int32_t MiniBitmapFont::BITMAP_DATA_LENGTH = " << compressed.size() / 4 << ";\n\n"
        << "const char* const MiniBitmapFont::XML_DATA = R\"xml(" << descriptor(glyphs) << ")xml\";\n\n"
        << "}\n";
    // Binary mode keeps the line ends as plain newlines on each platform, so the generated source
    // does not differ by where it was made.
    std::ofstream(argv[1], std::ios::binary) << src.str();

    if (argc > 2) {
        // A preview on black, magnified four times.
        constexpr int zoom = 4;
        // The preview is 512 x 256; dividing by zoom repeats each sheet pixel in a 4 x 4 block
        // without smoothing.
        std::vector<uint8_t> rgba;
        for (int y = 0; y < kSheetHeight * zoom; ++y)
            for (int x = 0; x < kSheetWidth * zoom; ++x) {
                // Only the alpha byte tells ink from ground, as the colour is white in both.
                const bool on = pixels[(y / zoom) * kSheetWidth + x / zoom] >> 24;
                // Ink becomes opaque white and the ground an opaque (0, 0, 40).
                rgba.insert(rgba.end(), { uint8_t(on ? 255 : 0), uint8_t(on ? 255 : 0), uint8_t(on ? 255 : 40), 255 });
            }
        auto png = runtime::display::ImageCodec::encodePngRgba(rgba.data(), kSheetWidth * zoom, kSheetHeight * zoom);
        std::ofstream(argv[2], std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
    }
    // The glyph count includes the space, matching the count in the descriptor.
    std::printf("mini_font: %zu glyphs, %zu compressed words\n", glyphs.size() + 1, compressed.size() / 4);
    return 0;
}
