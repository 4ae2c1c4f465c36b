#include "lumo/net/client/handlers/ZhaoCaiProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/handlers/ReplyData.h"
#include "lumo/net/data/huodong/ZhaoCaiMessege.h"
#include "lumo/net/data/huodong/ZhaoCaiRes.h"
#include "lumo/net/data/huodong/ZhaoCaiResult.h"

namespace lumo::net::client::handlers {

using lumo::net::data::huodong::ZhaoCaiMessege;
using lumo::net::data::huodong::ZhaoCaiRes;
using lumo::net::data::huodong::ZhaoCaiResult;

ZhaoCaiProcessor::ZhaoCaiProcessor()
    : AbstractProcessor(ModuleCodes::MOD_ZHAOCAI)
{
}

void ZhaoCaiProcessor::onInit()
{
    registerAction(ACT_REQUEST_QUERY, &ZhaoCaiProcessor::handleQuery);
    registerAction(ACT_REQUEST_YBRESULT, &ZhaoCaiProcessor::handleZhaoCai);
    registerAction(ACT_NOTICE_ROLLMESSAGE, &ZhaoCaiProcessor::handleZhaoCaiMessege);
}

void ZhaoCaiProcessor::requestQuery()
{
    sendFields(ACT_REQUEST_QUERY);
}

void ZhaoCaiProcessor::requestZhaoCai()
{
    sendFields(ACT_REQUEST_YBRESULT);
}

void ZhaoCaiProcessor::handleQuery(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<ZhaoCaiRes>(data);
    if (auto target = listener)
        target->onQueryResult(record);
}

void ZhaoCaiProcessor::handleZhaoCai(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<ZhaoCaiResult>(data);
    if (auto target = listener)
        target->onZhaoCaiResult(record);
}

void ZhaoCaiProcessor::handleZhaoCaiMessege(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<ZhaoCaiMessege>(data);
    if (auto target = listener)
        target->onZhaoCaiMessege(record);
}

}
