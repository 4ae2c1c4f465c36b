/*
 * Sends the tea module's four requests and gives each one its own ITeaListener method for the
 * reply. All four replies are read into the same record class, TeaQueryResult, so the action code
 * alone decides which method is called.
 */
#include "lumo/net/client/handlers/TeaProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/listeners/ITeaListener.h"
#include "lumo/net/data/huodong/TeaQueryResult.h"

namespace lumo::net::client::handlers {

using lumo::net::data::huodong::TeaQueryResult;

TeaProcessor::TeaProcessor()
    : ModuleProcessor(ModuleCodes::MOD_TEA)
{
}

void TeaProcessor::onInit()
{
    reply<TeaQueryResult>(QUERY_TEA, &listeners::ITeaListener::onQueryTea);
    // The request for this code is named requestDianCanQuery, so follow the constant and not the
    // method name when tracing a reply.
    reply<TeaQueryResult>(REQUEST_CHOOSE_TEA_BAG, &listeners::ITeaListener::onRequestChooseTeaBag);
    reply<TeaQueryResult>(REQUEST_DRINK, &listeners::ITeaListener::onRequestDrink);
    reply<TeaQueryResult>(REQUEST_EXCHANGE, &listeners::ITeaListener::onRequestExchange);
}

void TeaProcessor::requestQuery()
{
    sendFields(QUERY_TEA);
}

void TeaProcessor::requestDianCanQuery(int32_t isAverage)
{
    sendFields(REQUEST_CHOOSE_TEA_BAG, {{"isAverage", isAverage}});
}

// Sends REQUEST_DRINK, and the answer reaches onRequestDrink.
void TeaProcessor::requestKaiChiQuery(int32_t roleId)
{
    sendFields(REQUEST_DRINK, {{"roleId", roleId}});
}

void TeaProcessor::requestDuiHuanQuery(int32_t type)
{
    sendFields(REQUEST_EXCHANGE, {{"type", type}});
}

}
