#include "lumo/net/client/handlers/CanBaiProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/handlers/ReplyData.h"
#include "lumo/net/data/huodong/CanBaiQueryResult.h"
#include "lumo/net/data/huodong/CanBaiSignResult.h"

namespace lumo::net::client::handlers {

using lumo::net::data::huodong::CanBaiQueryResult;
using lumo::net::data::huodong::CanBaiSignResult;

CanBaiProcessor::CanBaiProcessor()
    : AbstractProcessor(ModuleCodes::MOD_CANBAI)
{
}

void CanBaiProcessor::onInit()
{
    registerAction(ACT_QUERY, &CanBaiProcessor::handleQueryResult);
    registerAction(ACT_SIGN, &CanBaiProcessor::handleSignResult);
}

void CanBaiProcessor::requestQuery()
{
    sendFields(ACT_QUERY);
}

void CanBaiProcessor::requestSign()
{
    sendFields(ACT_SIGN);
}

void CanBaiProcessor::handleQueryResult(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<CanBaiQueryResult>(data);
    if (auto target = listener)
        target->onQueryResult(record);
}

void CanBaiProcessor::handleSignResult(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<CanBaiSignResult>(data);
    if (auto target = listener)
        target->onSignResult(record);
}

}
