#include "lumo/ui/data/SkillDataManager.h"

#include <algorithm>

#include "lumo/game/GameClient.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/SkillProcessor.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/SimpleItemData.h"
#include "lumo/net/data/player/SkillBagData.h"
#include "lumo/net/data/player/SkillData.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/ui/common/Loading.h"

namespace lumo::ui::data {

using lumo::ui::common::Loading;
namespace {

const runtime::Ref<lumo::game::handlers::GameHandle>& hub()
{
    return lumo::game::handlers::GameHandle::getInstance();
}

}

void SkillDataManager::onLevelUp(const runtime::Value& record)
{
    hub()->sendDataToUI("SkillData", record);
    onSkillInfo(record);
    if (auto& client = lumo::game::GameClient::inst().client())
        client->modSkill()->requestOpenBag();
}

// The skill replaces its copies, by instance id, in the stored bag and the line-up; both go
// to the pages again.
void SkillDataManager::onSkillInfo(const runtime::Value& record)
{
    using namespace lumo::net::data::player;
    auto skill = record.as<SkillData>();
    if (!skill || !skill->uid)
        return;
    auto same = [&](const auto& held) { return held && held->uid && *held->uid == *skill->uid; };
    auto bagValue = hub()->data()->getDataByType("SkillBagData");
    if (auto bag = bagValue.as<SkillBagData>()) {
        std::replace_if(bag->skills.begin(), bag->skills.end(), same, skill);
        hub()->sendDataToUI("SkillBagData", bagValue);
    }
    auto teamValue = hub()->data()->getDataByType("teamRes");
    if (auto team = teamValue.as<TeamRes>(); team && team->team) {
        for (auto& member : team->team->members) {
            if (member)
                std::replace_if(member->skills.begin(), member->skills.end(), same, skill);
        }
        hub()->sendDataToUI("teamRes", teamValue);
    }
}

void SkillDataManager::onLevelUpProb(const runtime::Value& record)
{
    hub()->sendDataToUI("Skill_ProbData", record);
}

void SkillDataManager::onCanjuanNumChange(int32_t num)
{
    hub()->sendDataToUI("CanjuanNum", num);
}

void SkillDataManager::updateTaBenData(const runtime::Value&)
{
}

// A piece's count changes in the stored bag; none left removes it, a new one joins.
void SkillDataManager::updateSuiPianData(const runtime::Value& record)
{
    using namespace lumo::net::data::player;
    Loading::hideLoading();
    auto piece = record.as<SimpleItemData>();
    auto bagValue = hub()->data()->getDataByType("SkillBagData");
    auto bag = bagValue.as<SkillBagData>();
    if (!piece || !bag)
        return;
    auto& pieces = bag->suiPians;
    auto found = std::find_if(pieces.begin(), pieces.end(), [&](const auto& held) { return held && held->itemid == piece->itemid; });
    if (piece->quantity <= 0) {
        if (found != pieces.end())
            pieces.erase(found);
    } else if (found != pieces.end()) {
        (*found)->quantity = piece->quantity;
    } else {
        pieces.push_back(piece);
    }
    hub()->sendDataToUI("SkillBagData", bagValue);
}

}
