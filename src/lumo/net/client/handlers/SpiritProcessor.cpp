#include "lumo/net/client/handlers/SpiritProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/handlers/ReplyData.h"
#include "lumo/net/data/player/SpiritData.h"
#include "lumo/net/data/player/SpiritExchangeRes.h"
#include "lumo/net/data/player/SpiritLearnRes.h"
#include "lumo/net/data/player/SpiritMultiLearnRes.h"
#include "lumo/net/data/player/SpiritPanelData.h"
#include "lumo/net/data/player/SpiritSoulRes.h"

namespace lumo::net::client::handlers {

using lumo::net::data::player::SpiritData;
using lumo::net::data::player::SpiritExchangeRes;
using lumo::net::data::player::SpiritLearnRes;
using lumo::net::data::player::SpiritMultiLearnRes;
using lumo::net::data::player::SpiritPanelData;
using lumo::net::data::player::SpiritSoulRes;

SpiritProcessor::SpiritProcessor()
    : AbstractProcessor(ModuleCodes::MOD_SPIRIT)
{
}

void SpiritProcessor::onInit()
{
    registerAction(ACTION_OPEN, &SpiritProcessor::handleOpen);
    registerAction(ACTION_LEVELUP, &SpiritProcessor::handleLevelUp);
    registerAction(ACTION_QUERY_SOUL, &SpiritProcessor::handleQuerySoulRes);
    registerAction(ACTION_EXCHANGE, &SpiritProcessor::handleExchangeSpirit);
    registerAction(ACTION_LEARN, &SpiritProcessor::handleLearnRes);
    registerAction(ACTION_MULTI_LEARN, &SpiritProcessor::handleMultiLearnRes);
    registerAction(ACTION_UPDATE_SPIRIT_INFO, &SpiritProcessor::handleUpdateSpiritInfo);
}

void SpiritProcessor::requestOpenPanel()
{
    sendFields(ACTION_OPEN);
}

void SpiritProcessor::requestLevelUp(int32_t teamMember, int32_t memberPos, const std::string& uid, const runtime::Value& consumes)
{
    sendFields(ACTION_LEVELUP,
        {{"teamMember", teamMember}, {"memberPos", memberPos}, {"uid", uid}, {"consumes", consumes}});
}

void SpiritProcessor::requestQuerySoul()
{
    sendFields(ACTION_QUERY_SOUL);
}

void SpiritProcessor::requestExchangeSpirit(int32_t itemid)
{
    sendFields(ACTION_EXCHANGE, {{"itemid", itemid}});
}

void SpiritProcessor::requestLearnSpirit(int32_t type)
{
    sendFields(ACTION_LEARN, {{"type", type}});
}

void SpiritProcessor::handleOpen(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<SpiritPanelData>(data);
    if (auto target = listener)
        target->onOpen(record);
}

void SpiritProcessor::handleLevelUp(int32_t, const runtime::Value& data)
{
    // Any falsy reply, 0 and "" included, stands for no record.
    runtime::Ref<SpiritData> record = data.toBoolean() ? fillRecord<SpiritData>(data) : nullptr;
    if (auto target = listener)
        target->onLevelUp(record);
}

void SpiritProcessor::handleQuerySoulRes(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<SpiritSoulRes>(data);
    if (auto target = listener)
        target->onQuerySoulRes(record);
}

void SpiritProcessor::handleExchangeSpirit(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<SpiritExchangeRes>(data);
    if (auto target = listener)
        target->onExchangeSpiritRes(record);
}

void SpiritProcessor::handleLearnRes(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<SpiritLearnRes>(data);
    if (auto target = listener)
        target->onSpiritLearnRes(record);
}

void SpiritProcessor::handleMultiLearnRes(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<SpiritMultiLearnRes>(data);
    if (auto target = listener)
        target->onSpiritMultiLearnRes(record);
}

void SpiritProcessor::handleUpdateSpiritInfo(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<SpiritData>(data);
    if (auto target = listener)
        target->onUpdateSpiritInfo(record);
}

}
