/*
 * Sends the Chiji query and eat messages and ties both replies to IChiJiListener. The replies
 * share the class ChiJiRes, so the action code alone decides whether onQueryResult or onEatResult
 * is called.
 */
#include "lumo/net/client/handlers/ChijiProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/listeners/IChiJiListener.h"
#include "lumo/net/data/huodong/ChiJiRes.h"

namespace lumo::net::client::handlers {

using lumo::net::data::huodong::ChiJiRes;

ChijiProcessor::ChijiProcessor()
    : ModuleProcessor(ModuleCodes::MOD_CHIJI)
{
}

void ChijiProcessor::onInit()
{
    reply<ChiJiRes>(ACT_QUERY, &listeners::IChiJiListener::onQueryResult);
    reply<ChiJiRes>(ACT_EAT, &listeners::IChiJiListener::onEatResult);
}

void ChijiProcessor::requestQuery()
{
    sendFields(ACT_QUERY);
}

void ChijiProcessor::requestEat()
{
    sendFields(ACT_EAT);
}

}
