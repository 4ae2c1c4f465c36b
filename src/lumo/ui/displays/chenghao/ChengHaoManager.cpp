#include "lumo/ui/displays/chenghao/ChengHaoManager.h"

#include <algorithm>

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/player/ChengJiuInfo.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/ui/data/support/StoredItems.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::displays::chenghao {

// The title replaces the stored one of the line-up, and the line-up goes to the pages again.
void ChengHaoManager::showChengHaoUpGrade(const runtime::Value& record)
{
    using namespace lumo::net::data::player;
    auto title = record.as<ChengJiuInfo>();
    auto team = data::support::stored(ClientDataType::TEAM_RES);
    if (!title || !team || !team->team)
        return;
    auto& titles = team->team->chengJiu;
    auto found = std::find_if(titles.begin(), titles.end(), [&](const auto& held) { return held && held->id == title->id; });
    if (found != titles.end())
        *found = title;
    else
        titles.push_back(title);
    data::support::push(ClientDataType::TEAM_RES, team);
}

}
