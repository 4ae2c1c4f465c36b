#include "lumo/ui/data/CaiQuanDataManager.h"

#include "lumo/game/handlers/GameHandle.h"
#include "runtime/utils/Timing.h"

namespace lumo::ui::data {


namespace {

const runtime::Ref<lumo::game::handlers::GameHandle>& hub()
{
    return lumo::game::handlers::GameHandle::getInstance();
}

}

void CaiQuanDataManager::onUpdateQueryResult(const runtime::Value& record)
{
    bool recent = lastCaiQuanTimer_ > 0 && runtime::utils::getTimer() - lastCaiQuanTimer_ < 2000;
    hub()->sendDataToUI("caiQuan", record, recent ? 1000 : 0);
}

void CaiQuanDataManager::onCaiQuanResult(const runtime::Value& record)
{
    hub()->sendDataToUI("caiQuanResult", record);
}

}
