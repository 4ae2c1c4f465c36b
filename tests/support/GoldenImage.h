#pragma once

#include <string>

namespace runtime::display {
class BitmapData;
}

namespace testing_support {

// What a picture drawn from the resource pack may differ by besides the per-channel
// tolerance: its atlases are block-compressed within the pack writer's bounds, which moves
// the odd texel (a glyph's edge, a rim) further than a flat ground; so at most
// PACK_NOISE_SHARE of the pixels may differ beyond the tolerance, none by more than
// PACK_NOISE_BOUND. A moved, missing or recoloured element differs beyond either.
inline constexpr double PACK_NOISE_SHARE = 0.03;
inline constexpr int PACK_NOISE_BOUND = 64;

// Compares a bitmap with tests/<relative> (a PNG) channel by channel, allowing `tolerance`
// per channel, and with `packNoise` the pack's allowance above. With LUMO_UPDATE_GOLDEN=1 in
// the environment the file is (re)written and the comparison passes. Returns an empty string
// on a match, else what differs.
std::string compareWithGolden(
    const runtime::display::BitmapData& actual, const std::string& relative, int tolerance = 2, bool packNoise = false);

// The whole stage (640 x 960) drawn at half size against tests/<folder>/<name>.png: the form in
// which page tests and scenarios keep their goldens, one folder per feature or scenario; a
// stage shows the pack, so its allowance applies.
std::string compareHalfSizeWithGolden(
    const runtime::display::BitmapData& whole, const std::string& folder, const std::string& name, int tolerance = 4);

}
