/*
 * Routes role and soul records from the net listener interface into the client. The bag record
 * goes through the hub to the UI under a ClientDataType key, while the others go to the roleData
 * manager of the data centre. Handlers keep no state of their own and pass on the Ref they were
 * given.
 */
#include "lumo/game/mod/ModRole.h"

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/net/data/player/RoleBagData.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/net/data/player/RoleTrainRes.h"
#include "lumo/net/data/player/RoleTransRes.h"
#include "lumo/net/data/player/SoulBreakRes.h"
#include "lumo/net/data/player/SoulData.h"
#include "lumo/net/data/player/SoulRecruitRes.h"
#include "lumo/ui/data/RoleDataManger.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::game::mod {

void ModRole::onRoleBagData(const runtime::Ref<lumo::net::data::player::RoleBagData>& record)
{
    // This handler leaves roleData untouched, so a view of the bag has to take the record from
    // this message.
    hub()->sendDataToUI(ClientDataType::ROLE_BAG_DATA, record);
}

void ModRole::onRoleTrain(const runtime::Ref<lumo::net::data::player::RoleTrainRes>& record)
{
    // The data centre and its roleData are dereferenced directly, so both must exist before
    // replies are dispatched.
    center()->roleData->onRoleTrain(record);
}

void ModRole::onUpdateRoleInfo(const runtime::Ref<lumo::net::data::player::RoleData>& record)
{
    center()->roleData->onUpdateRoleInfo(record);
}

void ModRole::onSoulRecruitRes(const runtime::Ref<lumo::net::data::player::SoulRecruitRes>& record)
{
    center()->roleData->onSoulRecruitRes(record);
}

void ModRole::onRoleTransExpRes(const runtime::Ref<lumo::net::data::player::RoleTransRes>& record)
{
    center()->roleData->onRoleTransExpRes(record);
}

void ModRole::onUpdateSoulInfo(const runtime::Ref<lumo::net::data::player::SoulData>& record)
{
    center()->roleData->onUpdateSoulInfo(record);
}

void ModRole::onSoulBreakThrough(const runtime::Ref<lumo::net::data::player::SoulBreakRes>& record)
{
    center()->roleData->onSoulBreakThrough(record);
}

}
