#include "lumo/net/client/handlers/ZhaoCaiProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/listeners/IZhaoCaiListener.h"
#include "lumo/net/data/huodong/ZhaoCaiMessege.h"
#include "lumo/net/data/huodong/ZhaoCaiRes.h"
#include "lumo/net/data/huodong/ZhaoCaiResult.h"

namespace lumo::net::client::handlers {

using lumo::net::data::huodong::ZhaoCaiMessege;
using lumo::net::data::huodong::ZhaoCaiRes;
using lumo::net::data::huodong::ZhaoCaiResult;

ZhaoCaiProcessor::ZhaoCaiProcessor()
    : ModuleProcessor(ModuleCodes::MOD_ZHAOCAI)
{
}

void ZhaoCaiProcessor::onInit()
{
    reply<ZhaoCaiRes>(ACT_REQUEST_QUERY, &listeners::IZhaoCaiListener::onQueryResult);
    reply<ZhaoCaiResult>(ACT_REQUEST_YBRESULT, &listeners::IZhaoCaiListener::onZhaoCaiResult);
    reply<ZhaoCaiMessege>(ACT_NOTICE_ROLLMESSAGE, &listeners::IZhaoCaiListener::onZhaoCaiMessege);
}

void ZhaoCaiProcessor::requestQuery()
{
    sendFields(ACT_REQUEST_QUERY);
}

void ZhaoCaiProcessor::requestZhaoCai()
{
    sendFields(ACT_REQUEST_YBRESULT);
}

}
