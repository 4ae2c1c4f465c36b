/*
 * Switches the display from the welcome stage to the game stage. The welcome stage goes up when
 * this container reaches the stage, the game is laid over it by showGame, and the login event of
 * the game removes the welcome stage underneath.
 */
#include "toplevel/GameContainer.h"

#include "engine/events/Event.h"
#include "lumo/welcome/VQAppConfig.h"
#include "toplevel/Welcome.h"

namespace {
constexpr const char* EVENT_GAME_LOGINED = "eventGameLogined";
}

GameContainer::GameContainer()
{
    addEventListener(engine::events::Event::ADDED_TO_STAGE, runtime::Listener(this, &GameContainer::onAddToStage));
}

void GameContainer::onAddToStage()
{
    removeEventListener(engine::events::Event::ADDED_TO_STAGE, runtime::Listener(this, &GameContainer::onAddToStage));
    // Published before Welcome is created, so code run by the welcome stage can already reach this
    // container.
    API::main = std::static_pointer_cast<GameContainer>(selfRef());
    mWelcomeSprite = runtime::make<Welcome>();
    addChild(mWelcomeSprite);
}

void GameContainer::showGame(const API::GameClass& gameClass)
{
    std::string cid = lumo::welcome::VQAppConfig::getInstance().cid();
    // The first argument is the game mode; 0 equals Game::DEVELOP_MOD.
    mGameSprite = gameClass(0, cid);
    mGameSprite->addEventListener(EVENT_GAME_LOGINED, runtime::Listener(this, &GameContainer::gameLogined));
    addChild(mGameSprite);
}

void GameContainer::gameLogined()
{
    // The switch happens at the first login only; a later event finds no listener.
    mGameSprite->removeEventListener(EVENT_GAME_LOGINED, runtime::Listener(this, &GameContainer::gameLogined));
    if (mWelcomeSprite) {
        mWelcomeSprite->removeFromParent(true);
        mWelcomeSprite = nullptr;
    }
}
