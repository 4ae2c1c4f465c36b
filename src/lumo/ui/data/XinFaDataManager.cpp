#include "lumo/ui/data/XinFaDataManager.h"

#include <algorithm>

#include "lumo/game/GameClient.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/JueData.h"
#include "lumo/net/data/player/JueListData.h"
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

// The upgraded method replaces the stored one of the same attribute.
void XinFaDataManager::onUpgradeJue(const runtime::Value& record)
{
    using namespace lumo::net::data::player;
    auto jue = record.as<JueData>();
    auto stored = hub()->data()->getDataByType("XinFaListData");
    if (auto list = stored.as<JueListData>(); jue && list) {
        std::replace_if(list->juelist.begin(), list->juelist.end(),
            [&](const auto& held) { return held && held->attr == jue->attr; }, jue);
        hub()->data()->saveClintData("XinFaListData", stored);
    }
    hub()->ui()->swapPage("0104");
    if (auto& client = game::GameClient::inst().client())
        client->modRole()->requestOpenBag();
}

}
