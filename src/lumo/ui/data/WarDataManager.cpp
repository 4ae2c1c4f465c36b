#include "lumo/ui/data/WarDataManager.h"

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

void WarDataManager::onHistoryData(const runtime::Value& record)
{
    hub()->sendDataToUI("HistoryRes2", record);
}

void WarDataManager::onHistoryItemUpdate(const runtime::Value&)
{
}

void WarDataManager::onUpdateChapter(const runtime::Value&)
{
}

void WarDataManager::onUpdateMission(const runtime::Value&)
{
}

void WarDataManager::onUpdateChapterEat(const runtime::Value&)
{
    Loading::hideLoading();
}

void WarDataManager::onRandomEvent(const runtime::Value&)
{
}

void WarDataManager::onRefreshMission(const runtime::Value&)
{
}

void WarDataManager::onBuyTiliResult(const runtime::Value&)
{
}

void WarDataManager::onSweepMissionRes(const runtime::Value&)
{
}

void WarDataManager::onKillSweepCdRes(const runtime::Value&)
{
}

}
