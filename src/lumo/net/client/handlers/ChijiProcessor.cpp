#include "lumo/net/client/handlers/ChijiProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/handlers/ReplyData.h"
#include "lumo/net/data/huodong/ChiJiRes.h"

namespace lumo::net::client::handlers {

using lumo::net::data::huodong::ChiJiRes;

ChijiProcessor::ChijiProcessor()
    : AbstractProcessor(ModuleCodes::MOD_CHIJI)
{
}

void ChijiProcessor::onInit()
{
    registerAction(ACT_QUERY, &ChijiProcessor::handleQueryResult);
    registerAction(ACT_EAT, &ChijiProcessor::handleEatResult);
}

void ChijiProcessor::requestQuery()
{
    sendFields(ACT_QUERY);
}

void ChijiProcessor::requestEat()
{
    sendFields(ACT_EAT);
}

void ChijiProcessor::handleQueryResult(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<ChiJiRes>(data);
    if (auto target = listener)
        target->onQueryResult(record);
}

void ChijiProcessor::handleEatResult(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<ChiJiRes>(data);
    if (auto target = listener)
        target->onEatResult(record);
}

}
