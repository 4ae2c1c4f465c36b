#pragma once

#include <algorithm>

#include "engine/text/TextField.h"

// Where a text's glyphs stand, for a line that must start under the one above it: a short
// field lets a large font's glyphs reach past its foot.
namespace lumo::ui::displays::qiyu::glyph_lines {

// The foot of the glyphs in the field's parent.
inline double bottom(engine::text::TextField& field)
{
    const auto glyphs = field.textBounds();
    return field.y() + glyphs.y + glyphs.height;
}

// How far below a field's (or its holder's) top its glyphs start.
inline double inset(engine::text::TextField& field, double holderOffset = 0) { return holderOffset + field.textBounds().y; }

// The top a line needs so that its glyphs, `inset` below it, start under `above`'s glyphs;
// never higher than `at`.
inline double under(engine::text::TextField& above, double inset, double at) { return std::max(at, bottom(above) - inset); }

}
