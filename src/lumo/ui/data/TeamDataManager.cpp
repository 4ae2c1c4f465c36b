#include "lumo/ui/data/TeamDataManager.h"

#include "lumo/game/handlers/GameHandle.h"

namespace lumo::ui::data {


void TeamDataManager::updateMemberData(const runtime::Value&)
{
}

void TeamDataManager::onShowTeam(const runtime::Value&)
{
}

void TeamDataManager::onRearrangeTeam(const runtime::Value&)
{
}

void TeamDataManager::onUpdataSubTeam(const runtime::Value&)
{
}

void TeamDataManager::onActivityFormationSucc(int32_t)
{
}

}
