#include "toplevel/API.h"

#include "toplevel/GameContainer.h"

void API::showGame(const GameClass& gameClass)
{
    if (auto container = main.lock())
        container->showGame(gameClass);
}
