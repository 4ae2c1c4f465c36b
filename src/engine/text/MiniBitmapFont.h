#pragma once

#include <cstdint>

#include "runtime/Object.h"
#include "engine/Forward.h"
#include "runtime/Forward.h"

namespace engine::text {

// The tiny font compiled into the engine ("mini", 8 points): a 128 x 64 glyph sheet and its
// descriptor, both written by tools/mini_font.
class MiniBitmapFont {
public:
    MiniBitmapFont() = default;

    static constexpr int32_t BITMAP_WIDTH = 128;
    static constexpr int32_t BITMAP_HEIGHT = 64;
    // The sheet's ARGB pixels, zlib-compressed, written out as big-endian words.
    static const uint32_t BITMAP_DATA[];
    static const int32_t BITMAP_DATA_LENGTH;
    static const char* const XML_DATA;

    // A new texture of the sheet on every call.
    static runtime::Ref<textures::Texture> texture();
    static runtime::Ref<runtime::xml::XML> xml();
};

}
