#include "lumo/ui/data/EquipDataManager.h"

#include "lumo/game/GameClient.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/handlers/EquipProcessor.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/ui/common/Loading.h"

namespace lumo::ui::data {

using lumo::ui::common::Loading;
namespace {

const runtime::Ref<lumo::game::handlers::GameHandle>& hub()
{
    return lumo::game::handlers::GameHandle::getInstance();
}

}

void EquipDataManager::onStrengthResult(const runtime::Value&)
{
    Loading::hideLoading();
}

void EquipDataManager::updateEquipData(const runtime::Value&)
{
}

void EquipDataManager::onSellEquip(const runtime::Value& record)
{
    hub()->addSystemNotice("共获得苏兰：" + record["yinbi"].toString());
    if (auto& client = game::GameClient::inst().client())
        client->modEquip()->requestOpenBag();
}

void EquipDataManager::onOpenFragmentBag(const runtime::Value& record)
{
    hub()->sendDataToUI("FragmentBagData", record);
}

void EquipDataManager::onUpdateFragmentInfo(const runtime::Value&)
{
}

void EquipDataManager::onReslutJingLIian(const runtime::Value& record)
{
    hub()->sendDataToUI("equipJingLian", record);
}

void EquipDataManager::showMergeMV(int32_t)
{
}

}
