#include "lumo/ui/data/VipDataManager.h"

#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/common/Loading.h"

namespace lumo::ui::data {

using lumo::ui::common::Loading;
void VipDataManager::onUserChargeResult(const runtime::Value&)
{
    Loading::hideLoading();
}

void VipDataManager::onFirstChargeResult(const runtime::Value&)
{
}

void VipDataManager::onFirstChargeYuanbao(const runtime::Value&)
{
}

}
