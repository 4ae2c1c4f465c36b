#include "lumo/net/client/handlers/ZhidianProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/handlers/ReplyData.h"
#include "lumo/net/data/huodong/ZhidianGainResult.h"
#include "lumo/net/data/huodong/ZhidianQueryResult.h"

namespace lumo::net::client::handlers {

using lumo::net::data::huodong::ZhidianGainResult;
using lumo::net::data::huodong::ZhidianQueryResult;

ZhidianProcessor::ZhidianProcessor()
    : AbstractProcessor(ModuleCodes::MOD_ZHIDIAN)
{
}

void ZhidianProcessor::onInit()
{
    registerAction(ACT_QUERY, &ZhidianProcessor::handleQueryResult);
    registerAction(ACT_GAIN, &ZhidianProcessor::handleGainResult);
}

void ZhidianProcessor::requestQuery()
{
    runtime::Value request = runtime::Value::newObject();
    sendRequest(ACT_QUERY, request);
}

void ZhidianProcessor::requestGain(int32_t index, int32_t doubling)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("index", runtime::Value(index));
    request.set("doubling", runtime::Value(doubling));
    sendRequest(ACT_GAIN, request);
}

void ZhidianProcessor::handleQueryResult(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<ZhidianQueryResult>(data);
    if (auto target = listener)
        target->onQueryResult(record);
}

void ZhidianProcessor::handleGainResult(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<ZhidianGainResult>(data);
    if (auto target = listener)
        target->onGainResult(record);
}

}
