#include "lumo/net/client/handlers/RoleProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/handlers/ReplyData.h"
#include "lumo/net/client/UiHooks.h"
#include "lumo/ui/displays/team/DisciplePage.h"
#include "lumo/net/data/player/RoleBagData.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/net/data/player/RoleTrainRes.h"
#include "lumo/net/data/player/RoleTransRes.h"
#include "lumo/net/data/player/SoulBreakRes.h"
#include "lumo/net/data/player/SoulData.h"
#include "lumo/net/data/player/SoulRecruitRes.h"

namespace lumo::net::client::handlers {

using lumo::net::data::player::RoleBagData;
using lumo::net::data::player::RoleData;
using lumo::net::data::player::RoleTrainRes;
using lumo::net::data::player::RoleTransRes;
using lumo::net::data::player::SoulBreakRes;
using lumo::net::data::player::SoulData;
using lumo::net::data::player::SoulRecruitRes;

RoleProcessor::RoleProcessor()
    : AbstractProcessor(ModuleCodes::MOD_ROLE)
{
}

void RoleProcessor::onInit()
{
    registerAction(ACT_OPEN_BAG, &RoleProcessor::handleOpenBag);
    registerAction(ACT_ROLE_TRAIN, &RoleProcessor::handleRoleTrain);
    registerAction(ACT_ROLE_TRAIN_CONFIRM, &RoleProcessor::handleTrainConfirm);
    registerAction(ACT_QUERY_ROLE_INFO, &RoleProcessor::handleQueryRoleInfo);
    registerAction(ACT_SOUL_RECRUIT, &RoleProcessor::handleSoulRecruit);
    registerAction(ACT_ROLE_TRANS_EXP, &RoleProcessor::handleRoleTransExp);
    registerAction(ACT_QUERY_SOUL_INFO, &RoleProcessor::handleQuerySoulInfo);
    registerAction(ACT_SOUL_BREAK_THROUGH, &RoleProcessor::handleSoulBreakThrough);
    registerAction(ACT_REALM_BREAK_THROUGH_END, &RoleProcessor::handleRealmBreakThroughEnd);
}

void RoleProcessor::requestOpenBag()
{
    sendFields(ACT_OPEN_BAG);
}

void RoleProcessor::requestRoleTrain(int32_t role_id, int32_t type, int32_t cnt)
{
    sendFields(ACT_ROLE_TRAIN, {{"role_id", role_id}, {"type", type}, {"cnt", cnt}});
}

void RoleProcessor::requestRoleTrainConfirm(int32_t role_id)
{
    sendFields(ACT_ROLE_TRAIN_CONFIRM, {{"role_id", role_id}});
}

void RoleProcessor::requestQueryRoleInfo(int32_t role_id)
{
    sendFields(ACT_QUERY_ROLE_INFO, {{"role_id", role_id}});
}

void RoleProcessor::requestSoulRecruit(int32_t soul_id)
{
    sendFields(ACT_SOUL_RECRUIT, {{"soul_id", soul_id}});
}

void RoleProcessor::requestRoleTransExp(int32_t from_id, int32_t to_id, int32_t item)
{
    sendFields(ACT_ROLE_TRANS_EXP, {{"from_id", from_id}, {"to_id", to_id}, {"item", item}});
}

void RoleProcessor::requestSoulBreakThrough(int32_t role_id)
{
    sendFields(ACT_SOUL_BREAK_THROUGH, {{"role_id", role_id}});
}

void RoleProcessor::requestRealmBreakThrough(int32_t role_id, int32_t soul_id, int32_t is_all)
{
    sendFields(ACT_REALM_BREAK_THROUGH, {{"role_id", role_id}, {"soul_id", soul_id}, {"is_all", is_all}});
}

void RoleProcessor::requestSoulBreakEndThrough(int32_t role_id, int32_t item_id)
{
    sendFields(ACT_REALM_BREAK_THROUGH_END, {{"role_id", role_id}, {"item_id", item_id}});
}

void RoleProcessor::handleOpenBag(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<RoleBagData>(data);
    if (auto target = listener)
        target->onRoleBagData(record);
}

void RoleProcessor::handleRoleTrain(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<RoleTrainRes>(data);
    if (auto target = listener)
        target->onRoleTrain(record);
}

void RoleProcessor::handleTrainConfirm(int32_t, const runtime::Value&)
{
    // Accepted; nothing is taken from this reply.
}

void RoleProcessor::handleQueryRoleInfo(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<RoleData>(data);
    if (auto target = listener)
        target->onUpdateRoleInfo(record);
}

void RoleProcessor::handleSoulRecruit(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<SoulRecruitRes>(data);
    if (auto target = listener)
        target->onSoulRecruitRes(record);
}

void RoleProcessor::handleRoleTransExp(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<RoleTransRes>(data);
    if (auto target = listener)
        target->onRoleTransExpRes(record);
}

void RoleProcessor::handleQuerySoulInfo(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<SoulData>(data);
    if (auto target = listener)
        target->onUpdateSoulInfo(record);
}

void RoleProcessor::handleSoulBreakThrough(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<SoulBreakRes>(data);
    if (auto target = listener)
        target->onSoulBreakThrough(record);
}

void RoleProcessor::handleRealmBreakThroughEnd(int32_t, const runtime::Value&)
{
    // The ascend reply carries nothing to read: the crew cultivation page, when open, asks for the role bag again.
    if (auto page = UiHooks::getUiFromStage<ui::displays::team::DisciplePage>())
        page->updateData();
}

}
