#include "lumo/ui/data/PkDataManager.h"

#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/arena/ArenaChallenge.h"
#include "lumo/net/data/arena/ArenaPanel.h"
#include "lumo/net/data/arena/ArenaScore.h"
#include "lumo/net/data/arena/WorldPrizeRes.h"
#include "lumo/ui/common/Loading.h"

namespace lumo::ui::data {

using lumo::ui::common::Loading;
namespace {

const runtime::Ref<lumo::game::handlers::GameHandle>& hub()
{
    return lumo::game::handlers::GameHandle::getInstance();
}

}

void PkDataManager::updatePlayerData(const runtime::Value&)
{
}

void PkDataManager::onArenaScore(const runtime::Value& record)
{
    hub()->sendDataToUI("ArenaScore", record, 1000);
    Loading::hideLoading();
}

void PkDataManager::onArenaFightResult(const runtime::Value&)
{
}

void PkDataManager::onArenaPrizePanel(const runtime::Value& record)
{
    hub()->sendDataToUI("ArenaScore", record, 1000);
    Loading::hideLoading();
}

void PkDataManager::onArenaGainPrizeResult(const runtime::Value&)
{
    Loading::hideLoading();
}

void PkDataManager::onArenaGainTzfResult(const runtime::Value& record)
{
    auto stored = hub()->data()->getDataByType("AreanPanelData");
    auto panel = stored.as<lumo::net::data::arena::ArenaPanel>();
    if (auto challenge = record.as<lumo::net::data::arena::ArenaChallenge>(); panel && challenge) {
        panel->challenge = challenge->remainCount;
        hub()->data()->saveClintData("AreanPanelData", stored);
    }
    hub()->sendDataToUI("ArenaJinJiCount", record);
    Loading::hideLoading();
}

void PkDataManager::onArenaQueryBuyYiZhiResult(const runtime::Value&)
{
    Loading::hideLoading();
}

void PkDataManager::showJiLiPopWindow(const runtime::Value&)
{
}

void PkDataManager::onKuaFuPrizeResult(const runtime::Value& record)
{
    auto prize = record.as<lumo::net::data::arena::WorldPrizeRes>();
    auto stored = hub()->data()->getDataByType("ArenaScore");
    auto score = stored.as<lumo::net::data::arena::ArenaScore>();
    if (!prize || !score)
        return;
    score->kuafuScore = prize->kuafuScore;
    hub()->sendDataToUI("ArenaScore", stored, 1000);
}

// Open without a `kuafu` entry, with `allopen` "1", or where an entry's `serverid` is the
// chosen server entry's channel. A configuration that has not arrived counts as none.
bool PkDataManager::canOpenKuaFuPk() const
{
    const auto& data = hub()->data();
    runtime::Value config = data ? data->gameConfig : runtime::Value::null();
    const runtime::Value& kuafu = config.isObject() ? config["kuafu"] : config;
    if (!kuafu.isObject() || kuafu.asObject().empty())
        return true;
    if (kuafu["allopen"].isString() && kuafu["allopen"].asString() == "1")
        return true;
    const runtime::Value& servers = kuafu["serverids"];
    if (!servers.isArray())
        return false;
    for (auto& entry : servers.asArray()) {
        if (entry["serverid"].toInt32() == lumo::common::Constants::Config_Channel)
            return true;
    }
    return false;
}

}
