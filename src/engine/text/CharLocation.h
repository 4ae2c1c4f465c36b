#pragma once

namespace engine::text {

class BitmapChar;

// Where a layout places one glyph. Records are pooled by their font and stay valid only
// until that font lays out its next text.
class CharLocation {
public:
    explicit CharLocation(BitmapChar* glyph) : char_(glyph) {}

    // The glyph, owned by its font.
    BitmapChar* char_;
    double scale = 0;
    double x = 0;
    double y = 0;
};

}
