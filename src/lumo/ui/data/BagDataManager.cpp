#include "lumo/ui/data/BagDataManager.h"

#include "lumo/game/GameClient.h"
#include <algorithm>

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/ItemBagData.h"
#include "lumo/net/data/player/ItemData.h"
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

// The item is found by its instance id, else by its item id; a count of 0 removes it and an
// unknown item joins the bag.
void BagDataManager::onItemUpdate(const runtime::Value& record)
{
    using lumo::net::data::player::ItemBagData;
    using lumo::net::data::player::ItemData;
    auto item = record.as<ItemData>();
    auto bag = hub()->data()->getDataByType("BagData").as<ItemBagData>();
    if (!item || !bag)
        return;
    auto same = [&](const runtime::Ref<ItemData>& held) {
        if (!held)
            return false;
        if (item->uid && held->uid)
            return *item->uid == *held->uid;
        return held->itemid == item->itemid;
    };
    auto found = std::find_if(bag->items.begin(), bag->items.end(), same);
    if (item->quantity <= 0) {
        if (found != bag->items.end())
            bag->items.erase(found);
    } else if (found != bag->items.end()) {
        (*found)->quantity = item->quantity;
    } else {
        bag->items.push_back(item);
    }
    hub()->sendDataToUI("BagData", bag);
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
