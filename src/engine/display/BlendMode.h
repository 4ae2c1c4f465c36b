#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine::display {

// Blend mode names and the GPU blend factors each stands for, one table for straight and
// one for premultiplied alpha. "auto" has no factors: it means "inherit the parent's mode".
class BlendMode {
public:
    BlendMode() = delete;

    static constexpr const char* AUTO = "auto";
    static constexpr const char* NONE = "none";
    static constexpr const char* NORMAL = "normal";
    static constexpr const char* ADD = "add";
    static constexpr const char* MULTIPLY = "multiply";
    static constexpr const char* SCREEN = "screen";
    static constexpr const char* ERASE = "erase";

    using Factors = std::array<std::string, 2>;

    // The stored [source, destination] pair (not a copy). ArgumentError "Invalid blend mode"
    // when the chosen table lacks the mode.
    static const Factors& getBlendFactors(std::string_view mode, bool premultipliedAlpha = true);
    // Stores the pair in the chosen table, and in the other one when it has no such name yet.
    static void registerMode(const std::string& name, const std::string& sourceFactor,
        const std::string& destinationFactor, bool premultipliedAlpha = true);
};

}
