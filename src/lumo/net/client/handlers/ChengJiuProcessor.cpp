#include "lumo/net/client/handlers/ChengJiuProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/handlers/ReplyData.h"
#include "lumo/net/data/player/ChengJiuInfo.h"

namespace lumo::net::client::handlers {

using lumo::net::data::player::ChengJiuInfo;

ChengJiuProcessor::ChengJiuProcessor()
    : AbstractProcessor(ModuleCodes::MOD_CHENGJIU)
{
}

void ChengJiuProcessor::onInit()
{
    registerAction(ACTION_UPDATE, &ChengJiuProcessor::handleOnUpdateOneResult);
}

void ChengJiuProcessor::handleOnUpdateOneResult(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<ChengJiuInfo>(data);
    if (auto target = listener)
        target->onUpdateOne(record);
}

}
