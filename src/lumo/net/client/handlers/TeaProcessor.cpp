#include "lumo/net/client/handlers/TeaProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/handlers/ReplyData.h"
#include "lumo/net/data/huodong/TeaQueryResult.h"

namespace lumo::net::client::handlers {

using lumo::net::data::huodong::TeaQueryResult;

TeaProcessor::TeaProcessor()
    : AbstractProcessor(ModuleCodes::MOD_TEA)
{
}

void TeaProcessor::onInit()
{
    registerAction(QUERY_TEA, &TeaProcessor::handleQueryResult);
    registerAction(REQUEST_CHOOSE_TEA_BAG, &TeaProcessor::handleDianCanQueryResult);
    registerAction(REQUEST_DRINK, &TeaProcessor::handleKaiChiQueryResult);
    registerAction(REQUEST_EXCHANGE, &TeaProcessor::handleDuiHuanQueryResult);
}

void TeaProcessor::requestQuery()
{
    sendFields(QUERY_TEA);
}

void TeaProcessor::requestDianCanQuery(int32_t isAverage)
{
    sendFields(REQUEST_CHOOSE_TEA_BAG, {{"isAverage", isAverage}});
}

void TeaProcessor::requestKaiChiQuery(int32_t roleId)
{
    sendFields(REQUEST_DRINK, {{"roleId", roleId}});
}

void TeaProcessor::requestDuiHuanQuery(int32_t type)
{
    sendFields(REQUEST_EXCHANGE, {{"type", type}});
}

void TeaProcessor::handleQueryResult(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<TeaQueryResult>(data);
    if (auto target = listener)
        target->onQueryTea(record);
}

void TeaProcessor::handleDianCanQueryResult(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<TeaQueryResult>(data);
    if (auto target = listener)
        target->onRequestChooseTeaBag(record);
}

void TeaProcessor::handleKaiChiQueryResult(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<TeaQueryResult>(data);
    if (auto target = listener)
        target->onRequestDrink(record);
}

void TeaProcessor::handleDuiHuanQueryResult(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<TeaQueryResult>(data);
    if (auto target = listener)
        target->onRequestExchange(record);
}

}
