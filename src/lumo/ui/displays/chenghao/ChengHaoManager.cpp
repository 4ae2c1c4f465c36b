#include "lumo/ui/displays/chenghao/ChengHaoManager.h"

#include <algorithm>

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/ChengJiuInfo.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamRes.h"

namespace lumo::ui::displays::chenghao {

namespace {

const runtime::Ref<lumo::game::handlers::GameHandle>& hub()
{
    return lumo::game::handlers::GameHandle::getInstance();
}

}


// The title replaces the stored one of the line-up, and the line-up goes to the pages again.
void ChengHaoManager::showChengHaoUpGrade(const runtime::Value& record)
{
    using namespace lumo::net::data::player;
    auto title = record.as<ChengJiuInfo>();
    auto teamValue = hub()->data()->getDataByType("teamRes");
    auto team = teamValue.as<TeamRes>();
    if (!title || !team || !team->team)
        return;
    auto& titles = team->team->chengJiu;
    auto found = std::find_if(titles.begin(), titles.end(), [&](const auto& held) { return held && held->id == title->id; });
    if (found != titles.end())
        *found = title;
    else
        titles.push_back(title);
    hub()->sendDataToUI("teamRes", teamValue);
}

}
