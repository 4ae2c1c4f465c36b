#include "lumo/ui/data/CanJuanDataManager.h"

#include <algorithm>

#include "lumo/game/GameClient.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/SkillProcessor.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/canjuan/CanjuanBag.h"
#include "lumo/net/data/canjuan/CanjuanSkill.h"
#include "lumo/ui/common/Loading.h"

namespace lumo::ui::data {

using lumo::ui::common::Loading;
namespace {

const runtime::Ref<lumo::game::handlers::GameHandle>& hub()
{
    return lumo::game::handlers::GameHandle::getInstance();
}

}

void CanJuanDataManager::onCanjuanList(const runtime::Value& record)
{
    hub()->sendDataToUI("CanjuanBag", record);
}

void CanJuanDataManager::onCanjuanOwnerList(const runtime::Value& record)
{
    hub()->sendDataToUI("CanjuanOwnerList", record);
}

void CanJuanDataManager::onCanjuanMergeRes(const runtime::Value&)
{
    Loading::hideLoading();
    if (auto& client = lumo::game::GameClient::inst().client())
        client->modSkill()->requestCanjuanList();
}

void CanJuanDataManager::onCanjuanRobberyRes(const runtime::Value&, int32_t)
{
}

// The skill's fragments replace the stored ones of that skill, or join the bag.
void CanJuanDataManager::onCanjuanSingleSkillData(const runtime::Value& record)
{
    using namespace lumo::net::data::canjuan;
    auto skill = record.as<CanjuanSkill>();
    auto stored = hub()->data()->getDataByType("CanjuanBag");
    if (auto bag = stored.as<CanjuanBag>(); skill && bag) {
        auto found = std::find_if(bag->skills.begin(), bag->skills.end(),
            [&](const auto& held) { return held && held->skill_id == skill->skill_id; });
        if (found != bag->skills.end())
            *found = skill;
        else
            bag->skills.push_back(skill);
        hub()->sendDataToUI("CanjuanBag", stored);
    }
    hub()->sendDataToUI("CanjuanSkill", record, 1000);
}

}
