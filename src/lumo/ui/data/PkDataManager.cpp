#include "lumo/ui/data/PkDataManager.h"

#include "lumo/game/handlers/GameHandle.h"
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

void PkDataManager::onKuaFuPrizeResult(const runtime::Value&)
{
}

}
