#include "lumo/ui/displays/team/RonghePopWindow.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"
#include "toplevel/Lang.h"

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

std::string RonghePopWindow::warningText(const runtime::Value& data)
{
    std::string text = "您确定消耗";
    auto orDefault = [](const runtime::Value& value, runtime::Value fallback) { return value.isNullish() ? fallback : value; };
    auto parts = [&](const char* list, bool levelled) {
        const runtime::Value& infos = data[list];
        for (size_t i = 0; infos.isArray() && i < infos.length(); ++i) {
            const runtime::Value& info = infos[i];
            if (!info.isObject())
                continue;
            runtime::Value count = orDefault(info["count"], runtime::Value(0));
            runtime::Value name = orDefault(info["name"], runtime::Value(""));
            text += levelled ? Lang::substitute("{0}个{1}级的{2},", { count, orDefault(info["level"], runtime::Value(0)), name })
                             : Lang::substitute("{0}个{1}", { count, name });
        }
    };
    for (const char* list : { "rolesInfo", "skillsInfo", "equipsInfo" })
        parts(list, true);
    for (const char* list : { "itemsInfo", "tabensInfo" })
        parts(list, false);
    return text;
}

void RonghePopWindow::showWarning(const std::string& chuanchengId, bool)
{
    if (auto open = _warning.lock(); open && !open->isDisposed())
        return;
    const auto& hub = game::handlers::GameHandle::getInstance();
    if (!hub)
        return;
    // The question keeps the window: an engraving recipe asks it without ever showing it.
    auto self = std::static_pointer_cast<RonghePopWindow>(selfRef());
    _warning = hub->addPopNoticeWindow("提示", warningText(_data), [self, chuanchengId] { self->confirm(chuanchengId); }, 0);
}

}
