#include "lumo/ui/displays/team/RonghePopWindow.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/support/Rows.h"

namespace lumo::ui::displays::team {

namespace {

// The `uid` of every entry of a list (records or {id, uid} objects).
runtime::Value uidsOf(const runtime::Value& list)
{
    runtime::Value uids = runtime::Value::newArray();
    if (!list.isArray())
        return uids;
    for (const auto& entry : list.asArray()) {
        runtime::Value uid = data::support::fieldOf(entry, "uid");
        if (!uid.isNullish())
            uids.push(uid);
    }
    return uids;
}

}

void RonghePopWindow::confirm(const std::string& uid)
{
    const auto& hub = game::handlers::GameHandle::getInstance();
    if (!hub || !hub->data() || !hub->data()->roleData)
        return;
    auto& crew = *hub->data()->roleData;
    crew.rongheRoles = _data["roles"];
    crew.rongheEquips = _data["equips"];
    crew.rongheSkills = _data["skills"];
    crew.requestFuse(_data["targetId"].toInt32(), uid, uidsOf(_data["skills"]), uidsOf(_data["equips"]),
        uidsOf(_data["tabens"]));
}

}
