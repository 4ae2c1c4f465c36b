#include "lumo/ui/data/CzylDataManager.h"

#include "lumo/game/GameClient.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/handlers/CzHuodongProcessor.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/ui/common/Loading.h"

namespace lumo::ui::data {

using lumo::ui::common::Loading;
void CzylDataManager::requestOpenCZYLWindow(bool isQueryResource)
{
    if (auto& client = game::GameClient::inst().client())
        client->modCZHuoDong()->requestOpenCZHDWindow(isQueryResource);
}

void CzylDataManager::receiveCZYLResult(const runtime::Value&)
{
}

void CzylDataManager::receiveCZYLGainResult(const runtime::Value&)
{
    Loading::hideLoading();
}

}
