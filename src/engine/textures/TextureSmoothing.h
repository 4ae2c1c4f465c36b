#pragma once

#include <string_view>

namespace engine::textures {

// The sampling filters a texture can be drawn with.
class TextureSmoothing {
public:
    TextureSmoothing() = delete;

    static constexpr const char* NONE = "none";
    static constexpr const char* BILINEAR = "bilinear";
    static constexpr const char* TRILINEAR = "trilinear";

    static bool isValid(std::string_view smoothing)
    {
        return smoothing == NONE || smoothing == BILINEAR || smoothing == TRILINEAR;
    }
};

}
