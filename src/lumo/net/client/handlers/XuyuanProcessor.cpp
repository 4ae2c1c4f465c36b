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
    sendFields(ACT_QUERY);
}

void XuyuanProcessor::requestChangeRole(int32_t role)
{
    sendFields(ACT_CHANGE, {{"role", role}});
}

void XuyuanProcessor::requestXuyuan()
{
    sendFields(ACT_XUYUAN);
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
