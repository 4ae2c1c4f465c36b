/*
 * Sends the two CaiQuan messages, a query and a play, and ties their replies to ICaiQuanListener.
 * Both requests return at once without a result; the answer is delivered to onQueryResult or
 * onDoResult, chosen by the action code.
 */
#include "lumo/net/client/handlers/CaiQuanProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/listeners/ICaiQuanListener.h"
#include "lumo/net/data/huodong/CaiQuanDoResult.h"
#include "lumo/net/data/huodong/CaiQuanQueryReuslt.h"

namespace lumo::net::client::handlers {

using lumo::net::data::huodong::CaiQuanDoResult;
using lumo::net::data::huodong::CaiQuanQueryReuslt;

CaiQuanProcessor::CaiQuanProcessor()
    : ModuleProcessor(ModuleCodes::MOD_CAIQUAN)
{
}

void CaiQuanProcessor::onInit()
{
    reply<CaiQuanQueryReuslt>(ACT_QUERY, &listeners::ICaiQuanListener::onQueryResult);
    reply<CaiQuanDoResult>(ACT_DO, &listeners::ICaiQuanListener::onDoResult);
}

void CaiQuanProcessor::requestQueryItems()
{
    sendFields(ACT_QUERY);
}

// Both fields go out under the literal keys "itemPos" and "uid", which are part of the message
// format. Neither value is checked here.
void CaiQuanProcessor::requestCaiQuanAtIndex(int32_t itemPos, const std::string& uid)
{
    sendFields(ACT_DO, {{"itemPos", itemPos}, {"uid", uid}});
}

}
