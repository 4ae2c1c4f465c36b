/*
 * Sends the four Die messages and routes each reply to its own method of IDieListener. The codes
 * have a data class each, so opening, querying, rolling and gaining are decoded separately.
 * Opening and querying are separate exchanges, and neither request triggers the other here.
 */
#include "lumo/net/client/handlers/DieProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/listeners/IDieListener.h"
#include "lumo/net/data/huodong/Die.h"
#include "lumo/net/data/huodong/DieGain.h"
#include "lumo/net/data/huodong/DieOpenRes.h"
#include "lumo/net/data/huodong/DieRes.h"

namespace lumo::net::client::handlers {

using lumo::net::data::huodong::Die;
using lumo::net::data::huodong::DieGain;
using lumo::net::data::huodong::DieOpenRes;
using lumo::net::data::huodong::DieRes;

DieProcessor::DieProcessor()
    : ModuleProcessor(ModuleCodes::MOD_DIE)
{
}

void DieProcessor::onInit()
{
    reply<DieOpenRes>(ACT_OPEN, &listeners::IDieListener::onOpenResult);
    reply<Die>(ACT_QUERY, &listeners::IDieListener::onQueryResult);
    reply<DieRes>(ACT_DIE, &listeners::IDieListener::onDieResult);
    reply<DieGain>(ACT_GAIN, &listeners::IDieListener::onGainResult);
}

void DieProcessor::requestOpen()
{
    sendFields(ACT_OPEN);
}

void DieProcessor::requestQuery()
{
    sendFields(ACT_QUERY);
}

// count is sent as given, with zero and negative values not filtered out here.
void DieProcessor::requestDie(int32_t count)
{
    sendFields(ACT_DIE, {{"count", count}});
}

void DieProcessor::requestQueryGain()
{
    sendFields(ACT_GAIN);
}

}
