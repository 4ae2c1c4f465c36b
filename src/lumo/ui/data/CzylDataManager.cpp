#include "lumo/ui/data/CzylDataManager.h"

#include "lumo/game/GameClient.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/CzHuodongProcessor.h"
#include "lumo/net/data/huodong/cz/CzHuodongQueryRes.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/data/support/StoredItems.h"

namespace lumo::ui::data {

using lumo::net::data::huodong::cz::CzHuodongQueryRes;
using lumo::ui::common::Loading;

void CzylDataManager::requestOpenCZYLWindow(bool isQueryResource)
{
    if (auto& client = game::GameClient::inst().client())
        client->modCZHuoDong()->requestOpenCZHDWindow(isQueryResource);
}

void CzylDataManager::receiveCZYLResult(const runtime::Value& record)
{
    auto data = record.as<CzHuodongQueryRes>();
    newRes = data;
    if (!res || erciUpdate) {
        erciUpdate = false;
        res = data;
    }
    if (res && newRes && res->huoDongId != newRes->huoDongId) {
        // The event changed: ask for its content and wait for that reply.
        requestOpenCZYLWindow(true);
        erciUpdate = true;
        return;
    }
    if (res && res->resource.isNullish())
        res = data;
    if (res && newRes && res->chargeTotal != newRes->chargeTotal) {
        res->resultGainInfo = newRes->resultGainInfo;
        res->chargeTotal = newRes->chargeTotal;
    }
    const auto& hub = support::hub();
    auto ui = hub ? hub->ui() : nullptr;
    if (data && data->huoDongId > 0 && support::playerLevel() > 4) {
        czylOpen = true;
        if (ui)
            ui->showXsdjBtn(true);
    } else {
        gameUIClickbtn = false;
        czylOpen = false;
        if (ui)
            ui->showXsdjBtn(false);
    }
}

void CzylDataManager::receiveCZYLGainResult(const runtime::Value&)
{
    Loading::hideLoading();
}

}
