#include "lumo/ui/data/EquipDataManager.h"

#include <algorithm>

#include "lumo/game/GameClient.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/EquipBagData.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/net/data/player/EquipSellRes.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/net/data/player/TeamRes.h"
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

// The piece replaces its copies, by instance id, in the stored bag and the line-up.
void EquipDataManager::updateEquipData(const runtime::Value& record)
{
    using namespace lumo::net::data::player;
    auto equip = record.as<EquipData>();
    if (!equip || !equip->uid)
        return;
    auto same = [&](const auto& held) { return held && held->uid && *held->uid == *equip->uid; };
    auto bagValue = hub()->data()->getDataByType("EquipBagData");
    if (auto bag = bagValue.as<EquipBagData>()) {
        std::replace_if(bag->equips.begin(), bag->equips.end(), same, equip);
        hub()->data()->saveClintData("EquipBagData", bagValue);
    }
    auto teamValue = hub()->data()->getDataByType("teamRes");
    if (auto team = teamValue.as<TeamRes>(); team && team->team) {
        for (auto& member : team->team->members) {
            if (member)
                std::replace_if(member->equips.begin(), member->equips.end(), same, equip);
        }
        hub()->data()->saveClintData("teamRes", teamValue);
    }
}

void EquipDataManager::onSellEquip(const runtime::Value& record)
{
    auto sold = record.as<lumo::net::data::player::EquipSellRes>();
    hub()->addSystemNotice("共获得苏兰：" + std::to_string(sold ? sold->yinbi : 0));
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
