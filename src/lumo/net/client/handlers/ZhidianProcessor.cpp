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
    sendFields(ACT_QUERY);
}

void ZhidianProcessor::requestGain(int32_t index, int32_t doubling)
{
    sendFields(ACT_GAIN, {{"index", index}, {"doubling", doubling}});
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
