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
    runtime::Value request = runtime::Value::newObject();
    sendRequest(QUERY_TEA, request);
}

void TeaProcessor::requestDianCanQuery(int32_t isAverage)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("isAverage", runtime::Value(isAverage));
    sendRequest(REQUEST_CHOOSE_TEA_BAG, request);
}

void TeaProcessor::requestKaiChiQuery(int32_t roleId)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("roleId", runtime::Value(roleId));
    sendRequest(REQUEST_DRINK, request);
}

void TeaProcessor::requestDuiHuanQuery(int32_t type)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("type", runtime::Value(type));
    sendRequest(REQUEST_EXCHANGE, request);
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
