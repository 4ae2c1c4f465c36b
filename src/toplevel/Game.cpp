#include "toplevel/Game.h"

Game::Game(int32_t mode, std::string cid)
    : _gameMode(mode)
{
    instance = this;
    CID = std::move(cid);
}

Game::~Game()
{
    if (instance == this)
        instance = nullptr;
}
