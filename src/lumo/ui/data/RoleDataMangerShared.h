#pragma once

#include <string>

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/cashshop/RecruitRes.h"
#include "lumo/net/data/player/RoleBagData.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/team/RoleGetView.h"
#include "runtime/Value.h"

// What the crew data manager's request families share.
namespace lumo::ui::data::rolemanager {

using runtime::Ref;
using runtime::Value;
using net::data::player::RoleBagData;
using net::data::player::RoleData;
using game::dataCenter::ClientDataType;

inline constexpr const char* ROLE_LOG = "RoleDataManger";
inline constexpr auto BAG_KEY = ClientDataType::ROLE_BAG_DATA;
inline constexpr const char* CULTIVATION_PAGE = "0101";

inline Ref<RoleBagData> roleBagOf(const Value& bag)
{
    return bag.as<RoleBagData>();
}

inline const runtime::Ref<TeamDataManager>& teamManager()
{
    static const runtime::Ref<TeamDataManager> none;
    const auto& center = support::center();
    return center ? center->teamData : none;
}

// Writes a field of a list row or of a record.
inline void setField(const Value& target, std::string_view name, const Value& value)
{
    if (target.isObject())
        target.set(name, value);
    else if (target.isInstance() && target.instance())
        target.instance()->setProperty(name, value);
}

inline void swapPage(const std::string& code)
{
    if (auto hub = support::hub(); hub && hub->ui())
        hub->ui()->swapPage(code);
}

inline Value recruitRes(int32_t isSoul, int32_t count, int32_t itemId, const Ref<RoleData>& role)
{
    auto res = runtime::make<net::data::cashshop::RecruitRes>();
    res->is_soul = isSoul;
    res->item_count = count;
    res->item_id = itemId;
    res->role = role;
    return Value(res);
}

// The result page, when it is on the stage, waits hidden under the celebration.
inline void feedHiddenResultPage(const Value& res)
{
    auto hub = support::hub();
    auto page = hub ? hub->getUiFromStage<displays::team::RoleGetView>() : nullptr;
    if (!page)
        return;
    page->setData("", res);
    page->setVisible(false);
    page->fromPage = CULTIVATION_PAGE;
}

}
