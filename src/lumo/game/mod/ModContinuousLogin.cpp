/*
 * Delivers login-reward replies to the interface, and also informs the qiyuData manager when a
 * reward is gained. Two of the replies are vectors, which go through listValue before being traced
 * or sent, while the state reply is a single record and is passed directly.
 */
#include "lumo/game/mod/ModContinuousLogin.h"

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/net/data/huodong/ContinuousLoginPrizeResult.h"
#include "lumo/net/data/huodong/ContinuousLoginQueryResult.h"
#include "lumo/net/data/huodong/ContinuousLoginState.h"
#include "lumo/ui/data/QiYuDataManager.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::game::mod {

// An empty vector is not filtered out, so the interface still gets a message and can clear what it
// shows.
void ModContinuousLogin::onQueryResult(const std::vector<runtime::Ref<lumo::net::data::huodong::ContinuousLoginQueryResult>>& record)
{
    trace("ModContinuousLogin.onQueryResult ", listValue(record));
    hub()->sendDataToUI(ClientDataType::CONTINUOUS_LANDING_RESULT, listValue(record));
}

void ModContinuousLogin::onGainResult(const std::vector<runtime::Ref<lumo::net::data::huodong::ContinuousLoginPrizeResult>>& record)
{
    trace("ModContinuousLogin.onGainResult ", listValue(record));
    // Runs before the UI message, so a screen reacting to that message finds the manager already
    // notified. The call takes no arguments: the manager learns that a gain happened, not what was
    // gained, and it is called even for an empty list.
    center()->qiyuData->onLoginGains();
    hub()->sendDataToUI(ClientDataType::CONTINUOUS_PRIZE_RESULT, listValue(record));
}

void ModContinuousLogin::onFirstPageQueryResult(const runtime::Ref<lumo::net::data::huodong::ContinuousLoginState>& record)
{
    trace("ModContinuousLogin.onFirstPageQueryResult ", record);
    hub()->sendDataToUI(ClientDataType::CONTINUOUS_LANDING_STATE, record);
}

}
