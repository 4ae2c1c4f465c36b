/*
 * Sends the CanBai query and sign messages and ties their replies to ICanBaiListener. The two
 * replies carry different data classes, so each code has its own listener method.
 */
#include "lumo/net/client/handlers/CanBaiProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/listeners/ICanBaiListener.h"
#include "lumo/net/data/huodong/CanBaiQueryResult.h"
#include "lumo/net/data/huodong/CanBaiSignResult.h"

namespace lumo::net::client::handlers {

using lumo::net::data::huodong::CanBaiQueryResult;
using lumo::net::data::huodong::CanBaiSignResult;

CanBaiProcessor::CanBaiProcessor()
    : ModuleProcessor(ModuleCodes::MOD_CANBAI)
{
}

void CanBaiProcessor::onInit()
{
    reply<CanBaiQueryResult>(ACT_QUERY, &listeners::ICanBaiListener::onQueryResult);
    reply<CanBaiSignResult>(ACT_SIGN, &listeners::ICanBaiListener::onSignResult);
}

void CanBaiProcessor::requestQuery()
{
    sendFields(ACT_QUERY);
}

// Carries no fields, so the message is just the action code; the outcome arrives in onSignResult.
void CanBaiProcessor::requestSign()
{
    sendFields(ACT_SIGN);
}

}
