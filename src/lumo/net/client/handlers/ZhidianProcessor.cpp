#include "lumo/net/client/handlers/ZhidianProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/listeners/IZhidianListener.h"
#include "lumo/net/data/huodong/ZhidianGainResult.h"
#include "lumo/net/data/huodong/ZhidianQueryResult.h"

namespace lumo::net::client::handlers {

using lumo::net::data::huodong::ZhidianGainResult;
using lumo::net::data::huodong::ZhidianQueryResult;

ZhidianProcessor::ZhidianProcessor()
    : ModuleProcessor(ModuleCodes::MOD_ZHIDIAN)
{
}

void ZhidianProcessor::onInit()
{
    reply<ZhidianQueryResult>(ACT_QUERY, &listeners::IZhidianListener::onQueryResult);
    reply<ZhidianGainResult>(ACT_GAIN, &listeners::IZhidianListener::onGainResult);
}

void ZhidianProcessor::requestQuery()
{
    sendFields(ACT_QUERY);
}

void ZhidianProcessor::requestGain(int32_t index, int32_t doubling)
{
    sendFields(ACT_GAIN, {{"index", index}, {"doubling", doubling}});
}

}
