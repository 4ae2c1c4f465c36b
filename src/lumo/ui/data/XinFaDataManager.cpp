#include "lumo/ui/data/XinFaDataManager.h"

#include "lumo/game/GameClient.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/handlers/RoleProcessor.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/ui/GameUI.h"

namespace lumo::ui::data {


namespace {

const runtime::Ref<lumo::game::handlers::GameHandle>& hub()
{
    return lumo::game::handlers::GameHandle::getInstance();
}

}

void XinFaDataManager::onJueInfoList(const runtime::Value& record)
{
    hub()->sendDataToUI("XinFaListData", record);
}

void XinFaDataManager::onUpgradeJue(const runtime::Value&)
{
    hub()->ui()->swapPage("0104");
    if (auto& client = game::GameClient::inst().client())
        client->modRole()->requestOpenBag();
}

}
