#include "lumo/ui/displays/rendao/RenDaoManager.h"

#include <algorithm>

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/player/SpiritData.h"
#include "lumo/net/data/player/SpiritPanelData.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/ui/data/support/StoredItems.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::displays::rendao {

// The shell replaces its copies, by instance id, in the stored panel and the line-up.
void RenDaoManager::onUpdateSpiritInfo(const runtime::Value& record)
{
    using namespace lumo::net::data::player;
    auto spirit = record.as<SpiritData>();
    if (!spirit || !spirit->uid)
        return;
    auto same = [&](const auto& held) { return held && held->uid && *held->uid == *spirit->uid; };
    if (auto panel = data::support::stored(ClientDataType::OPEN_RENDAO_PAGE)) {
        std::replace_if(panel->spirits.begin(), panel->spirits.end(), same, spirit);
        data::support::store(ClientDataType::OPEN_RENDAO_PAGE, panel);
    }
    if (auto team = data::support::stored(ClientDataType::TEAM_RES); team && team->team) {
        for (auto& member : team->team->members) {
            if (member)
                std::replace_if(member->spirits.begin(), member->spirits.end(), same, spirit);
        }
        data::support::store(ClientDataType::TEAM_RES, team);
    }
}

}
