#include "lumo/net/client/handlers/DieProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/handlers/ReplyData.h"
#include "lumo/net/data/huodong/Die.h"
#include "lumo/net/data/huodong/DieGain.h"
#include "lumo/net/data/huodong/DieOpenRes.h"
#include "lumo/net/data/huodong/DieRes.h"

namespace lumo::net::client::handlers {

using lumo::net::data::huodong::Die;
using lumo::net::data::huodong::DieGain;
using lumo::net::data::huodong::DieOpenRes;
using lumo::net::data::huodong::DieRes;

DieProcessor::DieProcessor()
    : AbstractProcessor(ModuleCodes::MOD_DIE)
{
}

void DieProcessor::onInit()
{
    registerAction(ACT_OPEN, &DieProcessor::handleOpenResult);
    registerAction(ACT_QUERY, &DieProcessor::handleQueryResult);
    registerAction(ACT_DIE, &DieProcessor::handleDieResult);
    registerAction(ACT_GAIN, &DieProcessor::handleGainResult);
}

void DieProcessor::requestOpen()
{
    sendFields(ACT_OPEN);
}

void DieProcessor::requestQuery()
{
    sendFields(ACT_QUERY);
}

void DieProcessor::requestDie(int32_t count)
{
    sendFields(ACT_DIE, {{"count", count}});
}

void DieProcessor::requestQueryGain()
{
    sendFields(ACT_GAIN);
}

void DieProcessor::handleOpenResult(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<DieOpenRes>(data);
    if (auto target = listener)
        target->onOpenResult(record);
}

void DieProcessor::handleQueryResult(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<Die>(data);
    if (auto target = listener)
        target->onQueryResult(record);
}

void DieProcessor::handleDieResult(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<DieRes>(data);
    if (auto target = listener)
        target->onDieResult(record);
}

void DieProcessor::handleGainResult(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<DieGain>(data);
    if (auto target = listener)
        target->onGainResult(record);
}

}
