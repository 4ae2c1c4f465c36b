#include "lumo/ui/data/BagDataManager.h"

#include "lumo/game/GameClient.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/handlers/ItemProcessor.h"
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

void BagDataManager::requestOpenBag()
{
    if (auto& client = game::GameClient::inst().client())
        client->modItem()->requestOpenBag();
}

void BagDataManager::onOpenBag(const runtime::Value& record)
{
    hub()->sendDataToUI("BagData", record);
}

void BagDataManager::onItemUpdate(const runtime::Value&)
{
}

void BagDataManager::onOpenLibao(const runtime::Value&)
{
    Loading::hideLoading();
}

void BagDataManager::onOpenBoxes(const runtime::Value&)
{
    Loading::hideLoading();
}

void BagDataManager::onUseExpCardRes(const runtime::Value&)
{
}

}
