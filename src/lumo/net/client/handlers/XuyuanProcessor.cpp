#include "lumo/net/client/handlers/XuyuanProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/listeners/IXuyuanListener.h"
#include "lumo/net/data/huodong/XuyuanData.h"
#include "lumo/net/data/huodong/XuyuanRes.h"

namespace lumo::net::client::handlers {

using lumo::net::data::huodong::XuyuanData;
using lumo::net::data::huodong::XuyuanRes;

XuyuanProcessor::XuyuanProcessor()
    : ModuleProcessor(ModuleCodes::MOD_XUYUAN)
{
}

void XuyuanProcessor::onInit()
{
    reply<XuyuanData>(ACT_QUERY, &listeners::IXuyuanListener::onQueryResult);
    reply<XuyuanRes>(ACT_XUYUAN, &listeners::IXuyuanListener::onXuyuanResult);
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

}
