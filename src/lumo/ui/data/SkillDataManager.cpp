#include "lumo/ui/data/SkillDataManager.h"

#include "lumo/game/GameClient.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/SkillProcessor.h"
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

void SkillDataManager::onLevelUp(const runtime::Value& record)
{
    hub()->sendDataToUI("SkillData", record);
    onSkillInfo(record);
    if (auto& client = lumo::game::GameClient::inst().client())
        client->modSkill()->requestOpenBag();
}

void SkillDataManager::onSkillInfo(const runtime::Value&)
{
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

void SkillDataManager::updateSuiPianData(const runtime::Value&)
{
    Loading::hideLoading();
}

}
