#include "lumo/ui/data/RoleDataManger.h"

#include "lumo/game/handlers/GameHandle.h"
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

void RoleDataManger::onUpdateRoleInfo(const runtime::Value& record)
{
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

void RoleDataManger::onUpdateSoulInfo(const runtime::Value&)
{
}

void RoleDataManger::onSoulBreakThrough(const runtime::Value& record)
{
    hub()->sendDataToUI("SoulBreakData", record);
}

void RoleDataManger::onFuseRes(const runtime::Value&)
{
}

}
