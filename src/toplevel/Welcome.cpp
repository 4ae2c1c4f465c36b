/*
 * Puts up the welcome stage once the sprite is on the stage: the background first, the version
 * page above it. The page's event then hands `gameClass` to API::showGame, and dispose takes both
 * children down before the base class.
 */
#include "toplevel/Welcome.h"

#include "engine/events/Event.h"
#include "lumo/welcome/VersionPage.h"
#include "lumo/welcome/WelcomeBG.h"
#include "runtime/Singletons.h"
#include "toplevel/API.h"

Welcome::Welcome()
{
    addEventListener(engine::events::Event::ADDED_TO_STAGE, runtime::Listener(this, &Welcome::onAddToStage));
}

void Welcome::onAddToStage()
{
    // The handler runs once; a second arrival on the stage would otherwise build a second pair of
    // children.
    removeEventListener(engine::events::Event::ADDED_TO_STAGE, runtime::Listener(this, &Welcome::onAddToStage));
    initUI();
}

void Welcome::initUI()
{
    _welcomeBg = runtime::make<lumo::welcome::WelcomeBG>();
    addChild(_welcomeBg);
    _versionPage = runtime::make<lumo::welcome::VersionPage>();
    _versionPage->addEventListener(lumo::welcome::VersionPage::EVETN_VERSION_OVER, runtime::Listener(this, &Welcome::onVersionOver));
    addChild(_versionPage);
}

void Welcome::onVersionOver()
{
    if (gameClass)
        API::showGame(gameClass);
}

void Welcome::dispose()
{
    if (_welcomeBg) {
        _welcomeBg->removeFromParent(true);
        _welcomeBg = nullptr;
    }
    if (_versionPage) {
        _versionPage->removeFromParent(true);
        _versionPage = nullptr;
    }
    Sprite::dispose();
}

namespace {
RUNTIME_SINGLETON_RESET([] {
    Welcome::gameClass = nullptr;
    API::main.reset();
});
}
