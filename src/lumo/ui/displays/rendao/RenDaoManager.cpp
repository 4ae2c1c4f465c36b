#include "lumo/ui/displays/rendao/RenDaoManager.h"

#include <algorithm>

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/SpiritData.h"
#include "lumo/net/data/player/SpiritPanelData.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/net/data/player/TeamRes.h"

namespace lumo::ui::displays::rendao {

namespace {

const runtime::Ref<lumo::game::handlers::GameHandle>& hub()
{
    return lumo::game::handlers::GameHandle::getInstance();
}

}


// The shell replaces its copies, by instance id, in the stored panel and the line-up.
void RenDaoManager::onUpdateSpiritInfo(const runtime::Value& record)
{
    using namespace lumo::net::data::player;
    auto spirit = record.as<SpiritData>();
    if (!spirit || !spirit->uid)
        return;
    auto same = [&](const auto& held) { return held && held->uid && *held->uid == *spirit->uid; };
    auto panelValue = hub()->data()->getDataByType("openRenDaoPage");
    if (auto panel = panelValue.as<SpiritPanelData>()) {
        std::replace_if(panel->spirits.begin(), panel->spirits.end(), same, spirit);
        hub()->data()->saveClintData("openRenDaoPage", panelValue);
    }
    auto teamValue = hub()->data()->getDataByType("teamRes");
    if (auto team = teamValue.as<TeamRes>(); team && team->team) {
        for (auto& member : team->team->members) {
            if (member)
                std::replace_if(member->spirits.begin(), member->spirits.end(), same, spirit);
        }
        hub()->data()->saveClintData("teamRes", teamValue);
    }
}

}
