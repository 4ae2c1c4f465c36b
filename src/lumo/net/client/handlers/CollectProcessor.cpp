/*
 * Requests three collections and routes each reply to its own method of ICollectListener. All
 * three replies use CollectData, so the action code is what tells them apart: a wrong pairing in
 * onInit would still compile and show one collection as another.
 */
#include "lumo/net/client/handlers/CollectProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/listeners/ICollectListener.h"
#include "lumo/net/data/player/CollectData.h"

namespace lumo::net::client::handlers {

using lumo::net::data::player::CollectData;

CollectProcessor::CollectProcessor()
    : ModuleProcessor(ModuleCodes::MOD_COLLECT)
{
}

void CollectProcessor::onInit()
{
    reply<CollectData>(ACT_ROLE, &listeners::ICollectListener::onRoleCollections);
    reply<CollectData>(ACT_SKILL, &listeners::ICollectListener::onSkillCollections);
    reply<CollectData>(ACT_EQUIP, &listeners::ICollectListener::onEquipCollections);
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

}
