#pragma once

// How the placeholder pack draws a region: its kind comes from its name (the manifest's
// pattern table, first match wins, then per-region overrides), its caption from the caption
// tables only (a region name is never written on a picture: the real art carries words a
// player reads), its colours from one palette with an accent per atlas. In label mode every region is drawn as a box of a colour derived
// from its name with the name written on it, for finding a region on screen.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Value.h"

namespace respack {

struct Canvas;
class GlyphRenderer;
struct RegionSpec;

enum class Kind { Button, Panel, Paper, Mid, Icon, Portrait, Text, Bar, Mask, Tab, Badge, Digit, Effect, Ornament, Check };

// A caption's pixels in an atlas sheet, so tests can find them on screen.
struct CaptionBox {
    std::string region;
    int x = 0, y = 0, width = 0, height = 0;
    // The region's own rectangle in the sheet.
    int regionX = 0, regionY = 0, regionWidth = 0, regionHeight = 0;
    // The words' colour, so a test can measure them against what a page lays under them.
    uint32_t ink = 0;
};

struct Palette {
    uint32_t panel = 0xFF1C2533, panelEdge = 0xFF56657A, panelLight = 0xFF263244;
    uint32_t paper = 0xFFEDE3CC, paperEdge = 0xFF8A6F45;
    uint32_t buttonDark = 0xFF172A42;
    uint32_t disabled = 0xFF4A4D52;
    uint32_t ink = 0xFFFFF6E0, inkShadow = 0xFF0A0E14;
    uint32_t track = 0xFF0F151D, fill = 0xFF2E7A3D;
    uint32_t badge = 0xFFB3261E;
    uint32_t silhouette = 0xFF8592A6;
    // A header strip's mid tone: black at 24 pixels and white small texts both read on it.
    uint32_t plate = 0xFF7A6A4E;
    // A ground both white and black small texts read on at 4.5:1 (relative luminance about
    // 0.179, inside the 0.175 to 0.183 both allow), for pictures the pages write either on.
    uint32_t mid = 0xFF7A7568;
    // One per feature (atlas), for edges, buttons' faces and icons.
    std::vector<uint32_t> accents { 0xFF2F4F78, 0xFF6A3A78, 0xFF2E6B5E, 0xFF7A4A22, 0xFF7A2E3A, 0xFF3F5A2A };
    // Portrait rims by grade, lowest first.
    std::vector<uint32_t> grades { 0xFF9AA0A6, 0xFF4CAF50, 0xFF3D8BFF, 0xFFA259FF, 0xFFFF9800 };
};

// A ground painted over part of a region, in the region's pixels, so that dark and light texts
// laid on one picture each sit on the ground their colour was chosen for.
// `ground` is "paper", "panel", "plate", "mid" or "track".
struct Inset {
    std::string ground;
    int x = 0, y = 0, width = 0, height = 0;
};

class Theme {
public:
    bool labels = false;
    std::vector<std::pair<std::string, Kind>> patterns;
    std::map<std::string, Kind> overrides;
    std::map<std::string, std::string> captions;
    // "atlas/region" or "region" to the grounds painted over its kind's picture.
    std::map<std::string, std::vector<Inset>> insets;
    Palette palette;

    // Reads the manifest's "art" object (absent: the built-in palette, no patterns). Throws
    // std::invalid_argument naming the entry at fault.
    static Theme fromManifest(const runtime::Value& art);
    static Kind kindNamed(const std::string& name);
    static const char* nameOf(Kind kind);
    // '*' stands for any run of characters, '?' for one; the rest matches itself.
    static bool matches(const std::string& pattern, const std::string& name);

    // Kind of a region: override, then the first matching pattern, then the region's own
    // fallback; anything else a button when small, a panel when large.
    // An override may name the region alone or as "atlas/region" (which wins).
    Kind kindOf(const RegionSpec& region, const std::string& atlasName = {}) const;
    // The text drawn on the region ("" for none): the table's entry for "atlas/region", the
    // region or its short form, for the kinds that carry words.
    std::string captionOf(const RegionSpec& region, Kind kind, const std::string& atlasName = {}) const;
    // True when the region's real art carries words (every button; a tab, text or badge whose
    // name says more than its skin and state) and no table gives them: the pack would show a
    // blank where a player reads a word. A button's entry "" says its page lays the words on
    // it (an icon or a text).
    bool lacksCaption(const RegionSpec& region, Kind kind, const std::string& atlasName = {}) const;
    // A short readable form of a region name: the parts naming skins and states dropped.
    static std::string shortForm(const std::string& name);

    // Draws the region at (x, y) of the sheet, its picture inside the region's content box when
    // it has one (label mode shows the whole region); appends where its caption went.
    void draw(Canvas& canvas, const RegionSpec& region, int x, int y, const std::string& atlasName,
        const GlyphRenderer& glyphs, std::vector<CaptionBox>& captionBoxes) const;

    // WCAG relative luminance and contrast ratio of opaque colours (0xAARRGGBB).
    static double luminance(uint32_t rgb);
    static double contrast(uint32_t a, uint32_t b);
};

}
