/*
 * Sends the recovery query and turns its reply into an information window, unless one is still up.
 */
#include "lumo/ui/data/InfoPopDataManager.h"

#include "engine/textures/TextureAtlas.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/PlayerProcessor.h"
#include "lumo/net/data/player/TiliRecoverRes.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/displays/pop/InfoPopWindow.h"

namespace lumo::ui::data {

void InfoPopDataManager::requestTiliRecoverQuery()
{
    support::send([](net::client::VQClient& client) { client.modPlayer()->requestTiliRecoverQuery(); });
}

void InfoPopDataManager::onTiliRecoverRes(const runtime::Value& record)
{
    // A window that still exists but is no longer popped up does not count, so the reply replaces
    // it. The weak reference keeps no closed window alive.
    if (auto open = pop.lock(); open && common::VQPopUpManager::isPopUp(open.get()))
        return;
    auto window = runtime::make<displays::pop::InfoPopWindow>(_atlas, record.as<net::data::player::TiliRecoverRes>());
    pop = window;
    common::VQPopUpManager::addPopUp(window, true);
}

}
