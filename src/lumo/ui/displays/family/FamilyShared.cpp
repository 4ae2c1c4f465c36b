/*
 * Gives the guild screens short, null-tolerant ways to the game's singletons and to a few common
 * actions. Each call looks up the client or the hub afresh and stores nothing, so callers may use
 * these before start-up is complete. The two lookups return null when a link is absent, and the
 * actions then do nothing.
 */
#include "lumo/ui/displays/family/FamilyShared.h"

#include "lumo/game/GameClient.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/BanghuiProcessor.h"
#include "lumo/net/data/banghui/BanghuiDetail.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/displays/family/FamilyDataManager.h"
#include "lumo/ui/displays/family/FamilyInfoPopWindow.h"

namespace lumo::ui::displays::family {

net::client::handlers::BanghuiProcessor* banghui()
{
    // The pointer is borrowed from the client, so callers test it and use it at once.
    const auto& client = game::GameClient::inst().client();
    return client ? client->modBanghui().get() : nullptr;
}

FamilyDataManager* familyData()
{
    const auto& hub = game::handlers::GameHandle::getInstance();
    // Each link of the chain is tested from the left: hub, then its data, then the manager.
    return hub && hub->data() ? hub->data()->familyData.get() : nullptr;
}

void systemNotice(const std::string& text)
{
    if (const auto& hub = game::handlers::GameHandle::getInstance())
        hub->addSystemNotice(text);
}

void openPage(const std::string& code)
{
    if (const auto& hub = game::handlers::GameHandle::getInstance(); hub && hub->ui())
        hub->ui()->swapPage(code);
}

void showLineUp(int32_t serverId, int32_t playerId)
{
    // Tested before any lookup, so the player gets the notice and no request is sent for such a
    // team.
    if (serverId == 0) {
        systemNotice("该队伍无法查看阵容");
        return;
    }
    const auto& hub = game::handlers::GameHandle::getInstance();
    if (hub && hub->data() && hub->data()->teamData)
        hub->data()->teamData->requestShowTeam(serverId, playerId);
}

void showGuildCard(const runtime::Ref<net::data::banghui::BanghuiDetail>& detail)
{
    if (detail)
        common::VQPopUpManager::addPopUp(runtime::make<FamilyInfoPopWindow>(detail), true);
}

}
