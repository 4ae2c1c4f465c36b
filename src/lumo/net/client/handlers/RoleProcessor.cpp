/*
 * Sends role and soul requests for the role module and handles the replies in two ways. Those
 * registered with reply become a typed record for an IRoleListener method, while those registered
 * with registerAction go to a handler of this class with the raw value. Of these handlers, one
 * ignores the message and the other refreshes the role bag page if it is on the stage. Both kinds
 * are set up in onInit, which must run before replies can be routed.
 */
#include "lumo/net/client/handlers/RoleProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/listeners/IRoleListener.h"
#include "lumo/net/client/UiHooks.h"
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
    : ModuleProcessor(ModuleCodes::MOD_ROLE)
{
}

void RoleProcessor::onInit()
{
    reply<RoleBagData>(ACT_OPEN_BAG, &listeners::IRoleListener::onRoleBagData);
    reply<RoleTrainRes>(ACT_ROLE_TRAIN, &listeners::IRoleListener::onRoleTrain);
    // The handler does nothing, but registering it gives the confirm reply a destination without
    // involving any listener.
    registerAction(ACT_ROLE_TRAIN_CONFIRM, &RoleProcessor::handleTrainConfirm);
    reply<RoleData>(ACT_QUERY_ROLE_INFO, &listeners::IRoleListener::onUpdateRoleInfo);
    reply<SoulRecruitRes>(ACT_SOUL_RECRUIT, &listeners::IRoleListener::onSoulRecruitRes);
    reply<RoleTransRes>(ACT_ROLE_TRANS_EXP, &listeners::IRoleListener::onRoleTransExpRes);
    // No request method of this class sends this code; onUpdateSoulInfo responds to messages that
    // arrive under it.
    reply<SoulData>(ACT_QUERY_SOUL_INFO, &listeners::IRoleListener::onUpdateSoulInfo);
    reply<SoulBreakRes>(ACT_SOUL_BREAK_THROUGH, &listeners::IRoleListener::onSoulBreakThrough);
    // Bound to code 21, which requestSoulBreakEndThrough sends. Code 20, sent by
    // requestRealmBreakThrough, has no entry in this table.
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

// Names only the role: the type and cnt given to requestRoleTrain are not sent again.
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

// The arguments share one type, so swapping from_id and to_id still compiles and sends the
// transfer in the opposite direction.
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

// Despite the word order of its name, this pairs with ACT_REALM_BREAK_THROUGH_END, and its reply
// goes to handleRealmBreakThroughEnd instead of an IRoleListener method.
void RoleProcessor::requestSoulBreakEndThrough(int32_t role_id, int32_t item_id)
{
    sendFields(ACT_REALM_BREAK_THROUGH_END, {{"role_id", role_id}, {"item_id", item_id}});
}

void RoleProcessor::handleTrainConfirm(int32_t, const runtime::Value&)
{
    // Accepted; nothing is taken from this reply.
}

// Both parameters are unnamed because the refresh depends on neither; when the page is not on the
// stage the reply has no effect.
void RoleProcessor::handleRealmBreakThroughEnd(int32_t, const runtime::Value&)
{
    // The ascend reply carries nothing to read: the crew cultivation page, when open, asks for the role bag again.
    if (auto page = UiHooks::getUiFromStage<UiHooks::RoleBagPage>())
        page->updateData();
}

}
