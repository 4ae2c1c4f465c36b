#include "lumo/net/client/handlers/XuyuanProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/handlers/ReplyData.h"
#include "lumo/net/data/huodong/XuyuanData.h"
#include "lumo/net/data/huodong/XuyuanRes.h"

namespace lumo::net::client::handlers {

using lumo::net::data::huodong::XuyuanData;
using lumo::net::data::huodong::XuyuanRes;

XuyuanProcessor::XuyuanProcessor()
    : AbstractProcessor(ModuleCodes::MOD_XUYUAN)
{
}

void XuyuanProcessor::onInit()
{
    registerAction(ACT_QUERY, &XuyuanProcessor::handleQueryResult);
    registerAction(ACT_XUYUAN, &XuyuanProcessor::handleXuyuanResult);
}

void XuyuanProcessor::requestQuery()
{
    runtime::Value request = runtime::Value::newObject();
    sendRequest(ACT_QUERY, request);
}

void XuyuanProcessor::requestChangeRole(int32_t role)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("role", runtime::Value(role));
    sendRequest(ACT_CHANGE, request);
}

void XuyuanProcessor::requestXuyuan()
{
    runtime::Value request = runtime::Value::newObject();
    sendRequest(ACT_XUYUAN, request);
}

void XuyuanProcessor::handleQueryResult(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<XuyuanData>(data);
    if (auto target = listener)
        target->onQueryResult(record);
}

void XuyuanProcessor::handleXuyuanResult(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<XuyuanRes>(data);
    if (auto target = listener)
        target->onXuyuanResult(record);
}

}
