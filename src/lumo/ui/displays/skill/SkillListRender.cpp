/*
 * Hands a row over to the comprehension page: its data must be in the shared skill manager before
 * the page is swapped in. Without that manager nothing happens.
 */
#include "lumo/ui/displays/skill/SkillListRender.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/data/SkillDataManager.h"

namespace lumo::ui::displays::skill {

void SkillListRender::onThink()
{
    const auto& hub = game::handlers::GameHandle::getInstance();
    if (!hub || !hub->data() || !hub->data()->skillData)
        return;
    hub->data()->skillData->selectThinkSkill = _data;
    if (hub->ui())
        hub->ui()->swapPage("02010301");
}

}
