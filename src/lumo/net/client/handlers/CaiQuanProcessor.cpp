#include "lumo/net/client/handlers/CaiQuanProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/handlers/ReplyData.h"
#include "lumo/net/data/huodong/CaiQuanDoResult.h"
#include "lumo/net/data/huodong/CaiQuanQueryReuslt.h"

namespace lumo::net::client::handlers {

using lumo::net::data::huodong::CaiQuanDoResult;
using lumo::net::data::huodong::CaiQuanQueryReuslt;

CaiQuanProcessor::CaiQuanProcessor()
    : AbstractProcessor(ModuleCodes::MOD_CAIQUAN)
{
}

void CaiQuanProcessor::onInit()
{
    registerAction(ACT_QUERY, &CaiQuanProcessor::handleQuery);
    registerAction(ACT_DO, &CaiQuanProcessor::handleDo);
}

void CaiQuanProcessor::requestQueryItems()
{
    sendFields(ACT_QUERY);
}

void CaiQuanProcessor::requestCaiQuanAtIndex(int32_t itemPos, const std::string& uid)
{
    sendFields(ACT_DO, {{"itemPos", itemPos}, {"uid", uid}});
}

void CaiQuanProcessor::handleQuery(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<CaiQuanQueryReuslt>(data);
    if (auto target = listener)
        target->onQueryResult(record);
}

void CaiQuanProcessor::handleDo(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<CaiQuanDoResult>(data);
    if (auto target = listener)
        target->onDoResult(record);
}

}
