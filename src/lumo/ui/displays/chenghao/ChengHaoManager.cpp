/*
 * Takes a pushed title record through two steps: it is merged into the crew record held in client
 * storage, then copied into a display object that a pop-up shows. The merge is skipped when no
 * crew is stored. The display copy also takes name, icon and texts from the title table when that
 * has a row for the id. The id alone decides whether the pop-up goes up directly or through the
 * delayed queue.
 */
#include "lumo/ui/displays/chenghao/ChengHaoManager.h"

#include <algorithm>

#include "lumo/common/Debug.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/ChengJiuInfo.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/chenghao/ChengHaoInfo.h"
#include "lumo/ui/displays/chenghao/ChengHaoUpGrade.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::displays::chenghao {

using net::data::player::ChengJiuInfo;
using net::data::player::TeamRes;

bool ChengHaoManager::opensAtOnce(int32_t id)
{
    return id == 102 || id == 106 || id == 107 || id > 1000;
}

void ChengHaoManager::showChengHaoUpGrade(const runtime::Value& record)
{
    auto title = record.as<ChengJiuInfo>();
    if (!title) {
        lumo::common::Debug::qeTrace("title push without a title record", lumo::common::Debug::NORMAL_LEVEL);
        return;
    }
    // Without a stored crew there is nothing to update; the change is still announced.
    if (data::support::Stored<TeamRes> team(ClientDataType::TEAM_RES); team) {
        auto& titles = team->chengJiu;
        // Empty entries in the list are passed over, so the search never reads through a null
        // title.
        auto found = std::find_if(titles.begin(), titles.end(), [&](const auto& held) { return held && held->id == title->id; });
        if (found != titles.end()) {
            (*found)->lastLevel = title->lastLevel;
            (*found)->level = title->level;
            (*found)->available = title->available;
        } else {
            titles.push_back(title);
        }
        // Sent on after either branch, so what goes out already holds the new level or the added
        // title.
        team.push();
    }

    const auto& center = data::support::center();
    auto* teamData = center ? center->teamData.get() : nullptr;
    // The pop-up later writes its bonus text into this object, so it gets one of its own instead
    // of the stored record.
    auto info = runtime::make<ChengHaoInfo>();
    info->id = title->id;
    info->level = title->level;
    info->lastLevel = title->lastLevel;
    info->available = title->available;
    info->lastUpdateTime = title->lastUpdateTime;
    info->left = title->left;
    info->owen = true;
    if (teamData) {
        teamData->chengHaoTable();
        runtime::Value row = teamData->getOneChengHaoInfoByID(runtime::Value(title->id));
        // Without a row the pop-up still opens, with id and levels set and these texts left at
        // their defaults.
        if (row.isObject()) {
            auto text = [](const runtime::Value& v) { return v.isNullish() ? std::string() : v.toString(); };
            info->chenghaoName = text(row["name"]);
            info->iconName = row["icon"].isObject() ? text(row["icon"]["texture"]) : std::string();
            info->desc = text(row["desc"]);
            info->isTimeLimit = text(row["isTimeLimit"]);
            info->type = text(row["needType"]);
            info->baseId = row["baseId"].toInt32();
            info->levelNeed = row["levelNeed"];
        }
    }
    auto popUp = runtime::make<ChengHaoUpGrade>(info);
    if (opensAtOnce(title->id))
        common::VQPopUpManager::addPopUp(popUp, true);
    else
        common::VQPopUpManager::addDelayPop(popUp, false);
}

}
