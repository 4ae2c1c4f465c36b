#include "lumo/ui/displays/family/FamilyShared.h"

#include "lumo/game/GameClient.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/BanghuiProcessor.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/displays/family/FamilyDataManager.h"

namespace lumo::ui::displays::family {

net::client::handlers::BanghuiProcessor* banghui()
{
    const auto& client = game::GameClient::inst().client();
    return client ? client->modBanghui().get() : nullptr;
}

FamilyDataManager* familyData()
{
    const auto& hub = game::handlers::GameHandle::getInstance();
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

}
