#include "lumo/net/client/handlers/CollectProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/handlers/ReplyData.h"
#include "lumo/net/data/player/CollectData.h"

namespace lumo::net::client::handlers {

using lumo::net::data::player::CollectData;

CollectProcessor::CollectProcessor()
    : AbstractProcessor(ModuleCodes::MOD_COLLECT)
{
}

void CollectProcessor::onInit()
{
    registerAction(ACT_ROLE, &CollectProcessor::handleRole);
    registerAction(ACT_SKILL, &CollectProcessor::handleSkill);
    registerAction(ACT_EQUIP, &CollectProcessor::handleEquip);
}

void CollectProcessor::requestRole()
{
    sendFields(ACT_ROLE);
}

void CollectProcessor::requestSkill()
{
    sendFields(ACT_SKILL);
}

void CollectProcessor::requestEquip()
{
    sendFields(ACT_EQUIP);
}

void CollectProcessor::handleRole(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<CollectData>(data);
    if (auto target = listener)
        target->onRoleCollections(record);
}

void CollectProcessor::handleSkill(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<CollectData>(data);
    if (auto target = listener)
        target->onSkillCollections(record);
}

void CollectProcessor::handleEquip(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<CollectData>(data);
    if (auto target = listener)
        target->onEquipCollections(record);
}

}
