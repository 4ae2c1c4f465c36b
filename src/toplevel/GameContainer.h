#pragma once

#include "engine/display/Sprite.h"
#include "toplevel/API.h"

// The engine's root: shows the welcome stage, adds the game stage over it when the
// resources are ready, and drops the welcome stage once the player has logged in.
class GameContainer : public engine::display::Sprite {
public:
    GameContainer();
    std::string className() const override { return "::GameContainer"; }

    void showGame(const API::GameClass& gameClass);

    const runtime::Ref<engine::display::Sprite>& welcomeSprite() const { return mWelcomeSprite; }
    const runtime::Ref<engine::display::Sprite>& gameSprite() const { return mGameSprite; }

private:
    void onAddToStage();
    void gameLogined();

    runtime::Ref<engine::display::Sprite> mWelcomeSprite;
    runtime::Ref<engine::display::Sprite> mGameSprite;
};
