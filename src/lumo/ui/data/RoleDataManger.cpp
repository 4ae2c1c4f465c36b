#include "lumo/ui/data/RoleDataManger.h"

#include <algorithm>

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/RoleBagData.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/net/data/player/SoulData.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"

namespace lumo::ui::data {

using lumo::ui::common::Loading;
namespace {

const runtime::Ref<lumo::game::handlers::GameHandle>& hub()
{
    return lumo::game::handlers::GameHandle::getInstance();
}

}

void RoleDataManger::onRoleTrain(const runtime::Value& record)
{
    hub()->ui()->swapPage("01010102");
    hub()->sendDataToUI("RoleTrainRes", record);
}

// The member's record replaces the roster's and the line-up's copies of it.
void RoleDataManger::onUpdateRoleInfo(const runtime::Value& record)
{
    using lumo::net::data::player::RoleData;
    if (auto role = record.as<RoleData>()) {
        if (auto bag = hub()->data()->getDataByType("RoleBagData").as<lumo::net::data::player::RoleBagData>()) {
            for (auto& held : bag->roles) {
                if (held && held->role_id == role->role_id)
                    held = role;
            }
        }
        if (auto team = hub()->data()->getDataByType("teamRes").as<lumo::net::data::player::TeamRes>(); team && team->team) {
            for (auto& member : team->team->members) {
                if (member && member->role && member->role->role_id == role->role_id)
                    member->role = role;
            }
        }
    }
    hub()->sendDataToUI("RoleData", record);
}

void RoleDataManger::onSoulRecruitRes(const runtime::Value&)
{
    hub()->ui()->swapPage("06010105");
}

void RoleDataManger::onRoleTransExpRes(const runtime::Value&)
{
    Loading::hideLoading();
}

// A soul with no count left leaves the stored roster; a new one joins it.
void RoleDataManger::onUpdateSoulInfo(const runtime::Value& record)
{
    auto soul = record.as<lumo::net::data::player::SoulData>();
    auto stored = hub()->data()->getDataByType("RoleBagData");
    auto bag = stored.as<lumo::net::data::player::RoleBagData>();
    if (!soul || !bag)
        return;
    auto& souls = bag->souls;
    auto found = std::find_if(souls.begin(), souls.end(), [&](const auto& held) { return held && held->id == soul->id; });
    if (soul->count <= 0) {
        if (found != souls.end())
            souls.erase(found);
    } else if (found != souls.end()) {
        *found = soul;
    } else {
        souls.push_back(soul);
    }
    hub()->data()->saveClintData("RoleBagData", stored);
}

void RoleDataManger::onSoulBreakThrough(const runtime::Value& record)
{
    hub()->sendDataToUI("SoulBreakData", record);
}

void RoleDataManger::onFuseRes(const runtime::Value&)
{
}

}
