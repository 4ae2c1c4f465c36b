/*
 * Gives the managers one way to send requests, with the loading indicator raised on demand and
 * taken down by replyArrived().
 */
#include "lumo/ui/data/support/Requests.h"

#include "lumo/game/GameClient.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/EquipProcessor.h"
#include "lumo/net/client/handlers/ItemProcessor.h"
#include "lumo/net/client/handlers/RoleProcessor.h"
#include "lumo/net/client/handlers/SkillProcessor.h"
#include "lumo/ui/common/Loading.h"

namespace lumo::ui::data::support {

using lumo::ui::common::Loading;

bool send(const std::function<void(net::client::VQClient&)>& request, const std::optional<Indicator>& loading)
{
    const auto& client = game::GameClient::inst().client();
    // Tested before the indicator goes up, so that none is left showing for a request that never
    // went. Callers such as BagRefetch rely on this false.
    if (!client)
        return false;
    if (loading)
        Loading::showLoading(loading->time, loading->text);
    request(*client);
    // True means the request was handed to the client, not that an answer has come.
    return true;
}

bool refreshBag(Bag bag)
{
    return send([bag](net::client::VQClient& client) {
        switch (bag) {
        case Bag::Equip:
            client.modEquip()->requestOpenBag();
            break;
        case Bag::Skill:
            client.modSkill()->requestOpenBag();
            break;
        case Bag::Item:
            client.modItem()->requestOpenBag();
            break;
        case Bag::Role:
            client.modRole()->requestOpenBag();
            break;
        }
    });
}

void replyArrived()
{
    Loading::hideLoading();
}

}
