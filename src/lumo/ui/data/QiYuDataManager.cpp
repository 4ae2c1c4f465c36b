#include "lumo/ui/data/QiYuDataManager.h"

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

void QiYuDataManager::onXuyuanResult(const runtime::Value&)
{
}

void QiYuDataManager::onCanBaiQueryResult(const runtime::Value& record)
{
    hub()->sendDataToUI("CanBaiQueryResult", record);
}

void QiYuDataManager::onCanBaiSignResult(const runtime::Value&)
{
    Loading::hideLoading();
}

void QiYuDataManager::onQueryResult(const runtime::Value& record)
{
    hub()->sendDataToUI("ZhiDianData", record);
}

void QiYuDataManager::onGainResult(const runtime::Value&)
{
}

void QiYuDataManager::onLoginGains()
{
}

void QiYuDataManager::onLevelPrizeQueryResult(const runtime::Value& record)
{
    hub()->sendDataToUI("LevelPrizeData", record);
}

void QiYuDataManager::onLevelPrizeGainResult(const runtime::Value&)
{
    Loading::hideLoading();
}

}
