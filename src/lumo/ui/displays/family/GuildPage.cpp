/*
 * Starts a guild page by declaring its atlases after the window's own start and loading them, and
 * sends guild requests only when the guild module exists.
 */
#include "lumo/ui/displays/family/GuildPage.h"

#include "engine/textures/TextureAtlas.h"
#include "lumo/net/client/handlers/BanghuiProcessor.h"
#include "lumo/ui/displays/family/FamilyShared.h"

namespace lumo::ui::displays::family {

GuildPage::GuildPage(int32_t bgType, const char* atlas, const char* first)
    : UIWindow(bgType), _atlasName(atlas), _first(first)
{
}

void GuildPage::initialize()
{
    UIWindow::initialize();
    // A null `_first` means the page draws from its own atlas alone.
    if (_first)
        addAtlas(_first);
    addAtlas(_atlasName);
    loadAtlas();
}

void GuildPage::onBack() { openPage("0506"); }

void GuildPage::ask(void (net::client::handlers::BanghuiProcessor::*request)())
{
    if (auto* guild = banghui())
        (guild->*request)();
}

}
