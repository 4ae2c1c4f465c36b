#pragma once

#include "engine/display/DisplayObjectContainer.h"

namespace engine::display {

// The plain concrete container that views derive from.
class Sprite : public DisplayObjectContainer {
public:
    Sprite() = default;

    std::string className() const override { return "engine.display::Sprite"; }
};

}
