#include "lumo/net/client/handlers/LTHuodongProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/handlers/ReplyData.h"
#include "lumo/net/data/huodong/lt/LTHuodongGainRes.h"
#include "lumo/net/data/huodong/lt/LTHuodongRes.h"

namespace lumo::net::client::handlers {

using lumo::net::data::huodong::lt::LTHuodongGainRes;
using lumo::net::data::huodong::lt::LTHuodongRes;

LTHuodongProcessor::LTHuodongProcessor()
    : AbstractProcessor(ModuleCodes::MOD_LTHUODONG)
{
}

void LTHuodongProcessor::onInit()
{
    registerAction(ACT_LT_QUERY, &LTHuodongProcessor::handleLTQuery);
    registerAction(ACT_LT_UPDATE, &LTHuodongProcessor::handleLTUpdate);
    registerAction(ACT_LT_GAIN, &LTHuodongProcessor::handleLTGain);
    registerAction(ACT_LT_GAINNUM, &LTHuodongProcessor::handleLTGainNum);
}

void LTHuodongProcessor::requestLTQuery()
{
    sendFields(ACT_LT_QUERY);
}

void LTHuodongProcessor::requestLTGain(int32_t huodongId, int32_t index)
{
    sendFields(ACT_LT_GAIN, {{"huodongId", std::to_string(huodongId)}, {"index", std::to_string(index)}});
}

void LTHuodongProcessor::requestLTGainNum()
{
    sendFields(ACT_LT_GAINNUM);
}

void LTHuodongProcessor::handleLTQuery(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<LTHuodongRes>(data);
    if (auto target = listener)
        target->onLTQuery(record);
}

void LTHuodongProcessor::handleLTUpdate(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<LTHuodongRes>(data);
    if (auto target = listener)
        target->onLTUpdate(record);
}

void LTHuodongProcessor::handleLTGain(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<LTHuodongGainRes>(data);
    if (auto target = listener)
        target->handleLTGain(record);
}

void LTHuodongProcessor::handleLTGainNum(int32_t act, const runtime::Value& data)
{
    if (!hasReplyData(data, moduleId(), act))
        return;
    if (auto target = listener)
        target->handleLTGainNum(data["num"].toInt32(), data["open"].toInt32());
}

}
