#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/Object.h"

namespace engine::display {
class Sprite;
}

class GameContainer;

// The hand-over point through which the welcome stage starts the game stage.
class API {
public:
    // Makes the game stage from (mode, channel id).
    using GameClass = std::function<runtime::Ref<engine::display::Sprite>(int32_t mode, const std::string& cid)>;

    // The container root, once it is on the stage.
    static inline std::weak_ptr<GameContainer> main;

    // Calls the container's showGame; nothing before the container has stored itself.
    static void showGame(const GameClass& gameClass);
};
