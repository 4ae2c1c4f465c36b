/*
 * Queries limited-time events, claims their prizes and reports a count of them to the listener.
 * Three replies are decoded into records by type; the count reply holds just two numbers, so
 * handleLTGainNum unpacks it by hand.
 */
#include "lumo/net/client/handlers/LTHuodongProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/listeners/ILTHuodongListener.h"
#include "lumo/net/client/handlers/ReplyData.h"
#include "lumo/net/data/huodong/lt/LTHuodongGainRes.h"
#include "lumo/net/data/huodong/lt/LTHuodongRes.h"

namespace lumo::net::client::handlers {

using lumo::net::data::huodong::lt::LTHuodongGainRes;
using lumo::net::data::huodong::lt::LTHuodongRes;

LTHuodongProcessor::LTHuodongProcessor()
    : ModuleProcessor(ModuleCodes::MOD_LTHUODONG)
{
}

void LTHuodongProcessor::onInit()
{
    reply<LTHuodongRes>(ACT_LT_QUERY, &listeners::ILTHuodongListener::onLTQuery);
    // Updates share the query's record type but reach their own listener method, so the listener
    // can tell the two apart.
    reply<LTHuodongRes>(ACT_LT_UPDATE, &listeners::ILTHuodongListener::onLTUpdate);
    reply<LTHuodongGainRes>(ACT_LT_GAIN, &listeners::ILTHuodongListener::handleLTGain);
    registerAction(ACT_LT_GAINNUM, &LTHuodongProcessor::handleLTGainNum);
}

void LTHuodongProcessor::requestLTQuery()
{
    sendFields(ACT_LT_QUERY);
}

void LTHuodongProcessor::requestLTGain(int32_t huodongId, int32_t index)
{
    // Both numbers travel as strings: requestLTGain(12, 0) sends "12" and "0", unlike the integer
    // fields of the other processors.
    sendFields(ACT_LT_GAIN, {{"huodongId", std::to_string(huodongId)}, {"index", std::to_string(index)}});
}

void LTHuodongProcessor::requestLTGainNum()
{
    sendFields(ACT_LT_GAINNUM);
}

void LTHuodongProcessor::handleLTGainNum(int32_t act, const runtime::Value& data)
{
    if (!hasReplyData(data, moduleId(), act))
        return;
    // The two values are passed as plain integers in the order num, open; swapping them would
    // still compile.
    if (auto target = listener.lock())
        target->handleLTGainNum(data["num"].toInt32(), data["open"].toInt32());
}

}
