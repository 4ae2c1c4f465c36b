#pragma once

#include <string>
#include <string_view>

#include "runtime/Object.h"
#include "engine/Forward.h"

namespace toolkit::textures {

// One texture cut into three strips along a direction: two ends that keep their
// proportions and a middle that stretches.
class Scale3Textures final : public runtime::Object {
public:
    using TextureRef = runtime::Ref<engine::textures::Texture>;

    static constexpr const char* DIRECTION_HORIZONTAL = "horizontal";
    static constexpr const char* DIRECTION_VERTICAL = "vertical";

    // Any direction but "vertical" cuts horizontally. A null texture is a TypeError.
    Scale3Textures(TextureRef texture, double firstRegionSize, double secondRegionSize,
        std::string_view direction = DIRECTION_HORIZONTAL);

    std::string className() const override { return "toolkit.textures::Scale3Textures"; }

    const TextureRef& texture() const { return _texture; }
    double firstRegionSize() const { return _firstRegionSize; }
    double secondRegionSize() const { return _secondRegionSize; }
    const std::string& direction() const { return _direction; }
    const TextureRef& first() const { return _first; }
    const TextureRef& second() const { return _second; }
    const TextureRef& third() const { return _third; }

private:
    void initialize();

    TextureRef _texture;
    double _firstRegionSize;
    double _secondRegionSize;
    std::string _direction;
    TextureRef _first;
    TextureRef _second;
    TextureRef _third;
};

}
