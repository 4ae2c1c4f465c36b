#pragma once

#include <string>

#include "engine/display/Sprite.h"

// The game stage root: the container the hub builds the UI shell in.
class Game : public engine::display::Sprite {
public:
    static constexpr int32_t PUB_MOD = 1;
    static constexpr int32_t DEVELOP_MOD = 0;
    static constexpr const char* EVENT_GAME_LOGINED = "eventGameLogined";

    // The distribution channel id given to the constructor; sent with new accounts.
    static inline std::string CID;
    // The last game stage constructed.
    static inline Game* instance = nullptr;

    explicit Game(int32_t mode = DEVELOP_MOD, std::string cid = "VQ");
    ~Game() override;

    std::string className() const override { return "::Game"; }

protected:
    int32_t _gameMode = DEVELOP_MOD;
};
